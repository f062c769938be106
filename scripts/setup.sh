#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then configures and
# builds into build/ (or the folder given as the first argument, with any further CMake options).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$root/build"}
shift || true

"$root/scripts/install.sh" g++ make cmake qt6-base-dev fonts-liberation locales
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
