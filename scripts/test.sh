#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite: once as built, and once more built with the
# address and undefined-behaviour sanitizers, which also report leaks, and with link-time
# optimisation, as distributions build packages.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Everything is installed in one go, so that a bare machine updates its package lists once.
list=$("$root/scripts/setup.sh" --packages)
mapfile -t build_packages <<<"$list"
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
# Windows is built once and kept in the user's cache.
"$root/scripts/windows/build.sh" --installed "$root/build-windows"

# No test takes a minute; one that hangs is stopped and fails after five.
"$root/scripts/setup.sh" --installed "$root/build"
ctest --test-dir "$root/build" --output-on-failure --timeout 300 -j"$(nproc)"

"$root/scripts/setup.sh" --installed "$root/build-asan" -DRISISTOR_SANITIZE=ON -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
ctest --test-dir "$root/build-asan" --output-on-failure --timeout 300 -j"$(nproc)"
