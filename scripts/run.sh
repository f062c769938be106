#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and launches the calculator.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
program=$build/calculator/risistor
# When the last build that this command made began, and when the configuration it built with was
# written: whatever changed since may need building.
since=$build/run-built-since
configured=$build/run-built-configured

# Whether a file of the source tree (the build folders and Git's own apart) changed since the last
# build, or the tree was configured again. A build with nothing to do still takes make a good
# half-second, longer than the program takes to open its window.
changed() {
    [ ! -f "$since" ] || [ ! -f "$configured" ] || [ ! -x "$program" ] ||
        [ "$build/CMakeCache.txt" -nt "$configured" ] ||
        [ -n "$(find "$root" \( -path "$root/.git" -o -path "$root/build*" \) -prune -o -newer "$since" -print -quit)" ]
}
built() {
    mv -f "$since.new" "$since"
    touch -r "$build/CMakeCache.txt" "$configured"
}

if [ -f "$build/CMakeCache.txt" ] && { [ -f "$build/Makefile" ] || [ -f "$build/build.ninja" ]; }; then
    # Set up before: the packages are there and the tree is configured, and the build re-runs
    # CMake by itself when a CMakeLists.txt changed. It says only what it does beyond finding
    # its targets up to date; errors always show.
    if changed; then
        touch "$since.new"
        cmake --build "$build" -j"$(nproc)" --target risistor |
            { grep --line-buffered -vE '^(\[ *[0-9]+%\] Built target |Consolidate compiler generated dependencies of target |ninja: no work to do\.$)' || true; }
        built
    fi
else
    # A first launch installs what is missing, configures and builds, and says so. Only the
    # program is built: the tests and benchmarks are the test command's.
    mkdir -p "$build"
    touch "$since.new"
    "$root/scripts/setup.sh" "$build" --target risistor
    built
fi
exec "$program" "$@"
