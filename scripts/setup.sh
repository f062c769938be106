#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then configures and
# builds into build/ (or the folder given as the first argument, with any further CMake options).
# With --target NAME after the folder, only that target and what it needs is built.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$root/build"}
shift || true
target=()
if [ "${1:-}" == "--target" ]; then
    target=(--target "$2")
    shift 2
fi

"$root/scripts/install.sh" g++ make cmake qt6-base-dev fonts-liberation locales
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)" "${target[@]}"
