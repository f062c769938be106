#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows into build-windows/ (or the folder given as the first
# argument, with any further CMake options), with Debian's MinGW-w64 and a Qt cross-built from
# Debian's own source once and kept in the user's cache (build-qt.sh), then zips its folder and
# builds its installer: build-windows/risistor-VERSION-windows-x86_64.zip and -setup.exe.
# Installs what it needs when missing, Wine too, which runs the Windows program on Linux.
#
#   build.sh --packages                 names those packages, one a line, and does nothing else
#   build.sh --installed [FOLDER ...]   skips the install: the caller has installed them already
set -euo pipefail

# The cross compilers and windres; Wine; NSIS's makensis; Qt's host tools (moc, rcc, the
# translation tools); CMake and Ninja; what unpacks Qt's source (build-qt.sh); the stand-in face
# shipped with the program; Qt's own translations, shipped for the program's languages.
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis qt6-base-dev qt6-base-dev-tools
    qt6-tools-dev qt6-l10n-tools cmake ninja-build dpkg-dev xz-utils fonts-liberation qt6-translations-l10n)
if [ "${1:-}" == "--packages" ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi
install=true
if [ "${1:-}" == "--installed" ]; then
    install=false
    shift
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-"$root/build-windows"}
shift || true

if $install; then
    "$root/scripts/install.sh" "${packages[@]}"
fi
prefix=$("$root/scripts/windows/build-qt.sh")

# Built as set-up builds for Linux; the program's folder is stripped as it is packed.
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
cmake --build "$build" --parallel "$(nproc)"
cmake --build "$build" --target windows_packages
