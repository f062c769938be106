#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite: once as built, and once more built with the
# address and undefined-behaviour sanitizers, which also report leaks, and with link-time
# optimisation, as distributions build packages. Each build's suite runs whatever the other's
# gave, and each ends in a line of its own ("normal: N passed, N failed, N skipped"); the command
# fails when either failed.
#
#   test.sh           all of it, every package it needs installed first (with sudo when not root)
#   test.sh --quick   the unit and window tiers of the normal build alone, on the packages the
#                     build needs; a test whose tool is missing is skipped in a line
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quick=false
[ "${1:-}" == "--quick" ] && quick=true

# suite NAME BUILD [CMAKE-OPTION...] [-- CTEST-OPTION...]: configures and builds BUILD, runs its
# tests and says how they went in one line. A build that fails counts as one failure, so that it
# shows in the line too.
failures=0
suite() {
    local name=$1 build=$2 cmake_options=() ctest_options=() log passed failed skipped total
    shift 2
    while (($#)) && [ "$1" != "--" ]; do cmake_options+=("$1"); shift; done
    (($#)) && shift
    ctest_options=("$@")
    if ! "$root/scripts/setup.sh" --installed "$build" "${cmake_options[@]}"; then
        echo "$name: the build failed"
        echo "$name: 0 passed, 1 failed"
        failures=$((failures + 1))
        return
    fi
    log=$(mktemp)
    # No test takes a minute; one that hangs is stopped and fails after five.
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j"$(nproc)" "${ctest_options[@]}" | tee "$log" || true
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
    failed=$(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of .*/\1/p' "$log" | tail -n 1)
    skipped=$(grep -c '(Skipped)$' "$log" || true)
    if [ -z "$total" ] || [ "$total" -eq 0 ]; then
        # No summary: ctest itself failed, or found nothing to run.
        echo "$name: ctest ran no test"
        echo "$name: 0 passed, 1 failed"
        failures=$((failures + 1))
        rm -f "$log"
        return
    fi
    passed=$((total - failed - skipped))
    ((failed == 0)) || failures=$((failures + 1))
    echo "$name: $passed passed, $failed failed, $skipped skipped"
    rm -f "$log"
}

# Everything is installed in one go, so that a bare machine updates its package lists once.
list=$("$root/scripts/setup.sh" --packages)
mapfile -t build_packages <<<"$list"

if $quick; then
    "$root/scripts/install.sh" "${build_packages[@]}"
    suite normal "$root/build" -- -L '^(unit|window)$'
    tiers=$(sed -n 's/^set(RISISTOR_TIERS \(.*\))$/\1/p' "$root/cmake/tiers.cmake")
    echo "left out: the tiers $(tr ' ' '\n' <<<"$tiers" | grep -vxE 'unit|window' | paste -sd ' ') (bash scripts/test.sh runs them all)"
    exit $((failures > 0))
fi

list=$("$root/scripts/windows/build.sh" --packages)
mapfile -t windows_packages <<<"$list"
packages=(
    # What the build needs.
    "${build_packages[@]}"
    # What the Windows build needs, and Wine, which the Windows test runs it with, and the tools
    # that test reads the installer's zip with.
    "${windows_packages[@]}" unzip
    # What the real-window test drives, reads and closes the program with.
    xvfb xauth xdotool imagemagick tesseract-ocr libx11-dev python3
    # The window manager the frame test runs under, and the X tools it reads the frame with.
    openbox x11-utils
    # The accessibility bus, the AT-SPI client the screen-reader test drives it with, and the
    # clipboard reader of the copy test.
    dbus at-spi2-core python3-pyatspi xclip
    # The screen reader whose speech the Orca test hears, and the speech service it speaks through.
    orca speech-dispatcher
    # The headless Wayland compositor the start-up messages are tried against.
    weston
    # The Wayland compositor the native Wayland test runs the program on, and its screenshot and
    # keyboard tools.
    sway grim wtype
    # GNOME's compositor, which the mutter test runs the program on, and what that test sees its
    # screen and gives its input through: PipeWire and GStreamer for its screencast, and Python's
    # GObject bindings for its remote-desktop interface.
    mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good python3-gi
    # KDE's compositor, which the KWin test runs the program on, with its Breeze window frame, and
    # the D-Bus bindings the test reads its windows and screen through.
    kwin-wayland kwin-style-breeze python3-dbus
    # The faces the tests draw in (tests/fonts-suite.conf): Qt's own sans, which the fallback-font
    # test sees once the narrow faces are hidden, and the narrow face it sees once the stand-in is.
    fonts-dejavu-core fonts-urw-base35
    # The CJK faces Chinese and Japanese users have, the language tests run once with each: Noto
    # Sans CJK, which their desktops install, and Droid Sans Fallback, which Ghostscript brings.
    fonts-noto-cjk fonts-droid-fallback
    # What the packaging test validates and builds the Debian package with.
    desktop-file-utils appstream dpkg-dev file lintian man-db groff-base
    # Qt's own translations, whose texts the language tests hear in each language.
    qt6-translations-l10n
    # The REUSE tool, which checks that every file says its copyright and licence.
    reuse
)
"$root/scripts/install.sh" "${packages[@]}"

# The Windows program and its installer, which the Linux build's test runs under Wine; Qt for
# Windows is built once and kept in the user's cache. Should it fail, the Linux suites still run.
if ! "$root/scripts/windows/build.sh" --installed "$root/build-windows"; then
    echo "windows: the build failed"
    failures=$((failures + 1))
fi

suite normal "$root/build"
suite sanitized "$root/build-asan" -DRISISTOR_SANITIZE=ON -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
exit $((failures > 0))
