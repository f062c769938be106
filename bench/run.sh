#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and measures the calculator against a minimal Qt Widgets window: instructions
# from exec until idle, counted by callgrind (deterministic), then start-up to the first painted
# frame and peak resident memory, alternating the two, under an Xvfb and a session bus of their
# own (a desktop has one; without it each program would start a bus of its own), without a
# window manager and under openbox, with the calculator's texts painted bare (bench/textfloor.cpp),
# then those and its push button, between the two without one, to tell what its fonts and its one
# styled control cost from what its component layer does; then the same two natively on Wayland:
# on a headless sway, as a user of its own that no bus can be started for, so with D-Bus disabled
# for both; and on a headless KWin with its Breeze frame, likewise without a bus.
#
#   bash bench/run.sh [RUNS]      (40 runs each unless told: the median of fewer moves with the machine)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-40}
"$root/scripts/install.sh" xvfb xauth xdotool x11-utils openbox libx11-dev valgrind dbus sway wtype python3 \
    kwin-wayland kwin-style-breeze python3-dbus
"$root/scripts/setup.sh" "$root/build"

calculator=$(bash "$root/bench/instructions.sh" "$root/build/calculator/risistor")
floor=$(bash "$root/bench/instructions.sh" "$root/build/bench/floor")
texts=$(bash "$root/bench/instructions.sh" "$root/build/bench/textfloor")
button=$(bash "$root/bench/instructions.sh" "$root/build/bench/textfloor-button")
awk -v c="$calculator" -v f="$floor" -v t="$texts" -v b="$button" 'BEGIN {
    printf "instructions to idle:    program %.1f M, floor %.1f M, ratio %.3f\n", c / 1e6, f / 1e6, c / f
    printf "  the texts painted bare %.1f M, ratio to the floor %.3f\n", t / 1e6, t / f
    printf "  with the button %.1f M, ratio to the floor %.3f\n", b / 1e6, b / f }'

source "$root/scripts/xvfb.sh"
start_xvfb -screen 0 1280x1024x24
source "$root/tests/wayland/session.sh"
source "$root/tests/wayland/kwin/session.sh"
trap 'stop_xvfb; wl_stop; kw_stop' EXIT

# Each program's known pixel, in its client area: the calculator's on the resistor's body, the
# floor's on its background; the text floors (bench/textfloor.cpp) paint theirs where the
# calculator's is. Without a window manager every client area lies where the programs place it.
resistor_pixel=(218 48 E0C947)
background_pixel=(300 300 EFEFEF)
unframed_origin=(292 204)
on_screen() {  # X0 Y0 CX CY RRGGBB: where a client area at X0,Y0 shows that pixel, "X Y RRGGBB"
    echo $(($1 + $3)) $(($2 + $4)) "$5"
}
read -ra resistor_at < <(on_screen "${unframed_origin[@]}" "${resistor_pixel[@]}")
read -ra background_at < <(on_screen "${unframed_origin[@]}" "${background_pixel[@]}")
calculator_at=("$root/build/calculator/risistor" "${resistor_at[@]}")
textfloor_at=("$root/build/bench/textfloor" "${resistor_at[@]}")
textfloor_button_at=("$root/build/bench/textfloor-button" "${resistor_at[@]}")
floor_at=("$root/build/bench/floor" "${background_at[@]}")
time_pair() {  # PROGRAM X Y RRGGBB FLOOR X Y RRGGBB: the two timed against each other on a bus of their own
    dbus-run-session -- "$root/build/bench/startup" "$runs" "$@" 2> >(grep -v -e XDG_RUNTIME_DIR -e 'fd limit' >&2)
}
time_pair "${calculator_at[@]}" "${floor_at[@]}"
# Where the difference lies: the calculator's texts painted bare against the floor, those with its
# button against the floor, then the calculator against the texts and the button.
echo "the texts painted bare against the floor:"
time_pair "${textfloor_at[@]}" "${floor_at[@]}"
echo "the texts and the button painted bare against the floor:"
time_pair "${textfloor_button_at[@]}" "${floor_at[@]}"
echo "the calculator against its texts and button painted bare:"
time_pair "${calculator_at[@]}" "${textfloor_button_at[@]}"

# The same under a window manager, openbox, which frames each window. The calculator keeps its
# outer size with the frame, the floor its client area, so each client area lies elsewhere: read
# once off each program's window, its place moves that program's known pixel.
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
sleep 1
client_origin() {  # PROGRAM: prints where its client area lies on the screen, "X Y"
    local pid window
    "$1" >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    sleep 0.5
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
read -r px py < <(client_origin "$root/build/calculator/risistor")
read -r fx fy < <(client_origin "$root/build/bench/floor")
echo "under openbox (client areas at $px,$py and $fx,$fy):"
read -ra resistor_at < <(on_screen "$px" "$py" "${resistor_pixel[@]}")
read -ra background_at < <(on_screen "$fx" "$fy" "${background_pixel[@]}")
time_pair "$root/build/calculator/risistor" "${resistor_at[@]}" "$root/build/bench/floor" "${background_at[@]}"
kill "$openbox_pid"
wait "$openbox_pid" 2>/dev/null || true
stop_xvfb

wl_start || exit 1
install_program "$root/build/calculator/risistor" "$wl_work" "$wl_uid"
install -o "$wl_uid" -m 755 "$root/build/bench/floor" "$root/bench/wayland-startup.py" "$wl_work/bin/"
echo "on Wayland (sway 1.7, headless):"
wl_as DBUS_SESSION_BUS_ADDRESS=disabled: python3 "$wl_work/bin/wayland-startup.py" sway "$runs" "$wl_work/bin/risistor" "$wl_work/bin/floor"
wl_stop

# KWin with its Breeze frame, as KDE runs it; the programs as root, as the session's compositor.
kw_start library=org.kde.breeze || exit 1
install_program "$root/build/calculator/risistor" "$kw_work" root
install -m 755 "$root/build/bench/floor" "$kw_work/bin/"
# Both stripped, as installed: KWin reads a connecting client's whole executable (it hashes it to
# learn whether the client may have restricted interfaces), so the build's debug information
# alone would delay the calculator's first answer by some 150 ms.
strip "$kw_work/bin/risistor" "$kw_work/bin/floor"
echo "on Wayland (KWin 5.27, headless, Breeze):"
kw_as /usr/bin/python3 "$root/bench/wayland-startup.py" kwin "$runs" \
    "$kw_work/bin/risistor" "$kw_work/bin/floor"
