#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs when they are missing, then configures and
# builds into build/ (or the folder given as the first argument, with any further CMake options).
# With --target NAME after the folder, only that target and what it needs is built.
#
#   setup.sh --packages                 names those packages, one a line, and does nothing else
#   setup.sh --installed [FOLDER ...]   skips the install: the caller has installed them already,
#                                       together with its own, so that apt-get updates once
set -euo pipefail

# The compiler, make and CMake; Qt's widgets and its Wayland plugin, so that a Wayland session
# runs the window natively; libwayland's client library, its protocol generator and the protocols'
# XML, which the question asked of a Wayland compositor is built from; Qt's translation tools,
# which build the translations; the face the window is laid out for; and the locale definitions
# the tests compile their locales from.
packages=(g++ make cmake pkg-config qt6-base-dev qt6-wayland libwayland-dev wayland-protocols qt6-tools-dev
    qt6-l10n-tools fonts-liberation locales)
if [ "${1:-}" == "--packages" ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi
install=true
if [ "${1:-}" == "--installed" ]; then
    install=false
    shift
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$root/build"}
shift || true
target=()
if [ "${1:-}" == "--target" ]; then
    target=(--target "$2")
    shift 2
fi

if $install; then
    "$root/scripts/install.sh" "${packages[@]}"
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)" "${target[@]}"
