#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real X server at twice the density (QT_SCALE_FACTOR=2), clicked by real X
# input on the first and the last device row of every swatch of the first digit column and of
# the tolerance column: each click sets the swatch drawn there, and the empty tolerance row
# sets nothing. Judged by the band colours on the screen.
#
#   real-window-scaled.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
needs_tools "Debian's imagemagick" import convert
start_xvfb -screen 0 2560x1800x24 || exit 1

LC_ALL=C.UTF-8 QT_SCALE_FACTOR=2 "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(window_of "$app_pid")
[ -n "$window" ] || { echo "FAIL: the window did not open: $(cat "$work/program.log")"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT in device pixels
check "device size at scale 2" "1064x1222" "${WIDTH}x$HEIGHT"

# band_colour N: band N's fill on the screen, as RRGGBB (logical 176 + 16 (N - 1), 64).
band_colour() {
    import -window "$window" "png:$work/shot.png"
    convert "$work/shot.png" -format "%[hex:p{$((2 * (176 + 16 * ($1 - 1)) + 3)),128}]" info: | cut -c1-6
}
# click_device X Y: a left click at a device pixel of the client area; waits for band N's colour
# to be EXPECTED, for up to five seconds, and checks it.
expect_after_click() {  # WHAT X Y BAND EXPECTED
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
    local seen=
    for _ in $(seq 50); do
        seen=$(band_colour "$4")
        [ "$seen" == "$5" ] && break
        sleep 0.1
    done
    check "$1" "$5" "$seen"
}

colours=(000000 C1A260 FF0000 FF8000 FFFF00 008000 0000FF 800080 C0C0C0 FFFFFF)
# First digit column: row r's swatch spans logical rows 224 + 32 r to + 31 of its own (+ 34 for
# the last); its first and last device rows are twice those, and twice plus one.
for r in $(seq 0 9); do
    top=$((224 + 32 * r))
    last=$((top + (r == 9 ? 34 : 31)))
    # Alternate the colour underneath so that every click shows.
    expect_after_click "digit $r, first device row" $((2 * 69)) $((2 * top)) 1 "${colours[r]}"
    xdotool mousemove --sync $((X + 2 * 69)) $((Y + 2 * (r == 0 ? 260 : 228))) click 1  # another row
    expect_after_click "digit $r, last device row" $((2 * 69)) $((2 * last + 1)) 1 "${colours[r]}"
done

# Tolerance column: silver (own rows 160 to 191), gold (192 to 224), the empty row (225 to 255),
# brown (256 to 287), red (288 to 320).
tolerance=("160 191 C0C0C0" "192 224 808000" "256 287 C1A260" "288 320 FF0000")
previous=FFFFFF
for row in "${tolerance[@]}"; do
    read -r top last colour <<<"$row"
    expect_after_click "tolerance $colour, first device row" $((2 * 401)) $((2 * top)) 5 "$colour"
    expect_after_click "tolerance $colour, last device row" $((2 * 401)) $((2 * last + 1)) 5 "$colour"
    previous=$colour
done
for device_row in $((2 * 225)) $((2 * 255 + 1)); do
    xdotool mousemove --sync $((X + 2 * 401)) $((Y + device_row)) click 1
    sleep 0.2
    check "empty tolerance row, device row $device_row" "$previous" "$(band_colour 5)"
done
finish
