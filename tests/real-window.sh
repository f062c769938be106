#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program in a real X server, driven by real X input as a person would use it, and
# judged only by what shows on the screen: pixels of screenshots, and the result line read back
# by OCR.
#
#   real-window.sh PROGRAM CLOSE-WINDOW
set -uo pipefail

program=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
needs_tools "Debian's imagemagick and tesseract-ocr" import convert tesseract
start_xvfb -screen 0 1280x1024x24 || exit 1

# The user's locale decides the decimal separator; this run reads the plain one.
LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(window_of "$app_pid")
[ -n "$window" ] || { echo "FAIL: the window did not open: $(cat "$work/program.log")"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
origin_x=$X
origin_y=$Y
xdotool windowfocus --sync "$window"

shot="$work/shot.png"
screenshot() { import -window "$window" "png:$shot"; }
# The colours at client points "x,y", as RRGGBB, one per point.
pixels() {
    local format=
    for p in "$@"; do format+="%[hex:p{$p}] "; done
    convert "$shot" -format "$format" info: | tr ' ' '\n' | cut -c1-6 | grep .
}
pixel() { pixels "$1"; }
# The number of colours in a client rectangle "WxH+X+Y".
colours_in() { convert "$shot" -crop "$1" +repage -format '%k' info:; }
# The result line as OCR reads it off the screen.
result_text() {
    convert "$shot" -crop 102x23+372+52 +repage -resize 400% -colorspace Gray "$work/result.png"
    tesseract "$work/result.png" - --psm 7 -c tessedit_char_whitelist=0123456789., 2>/dev/null | tr -d ' \n'
}
# expect WHAT EXPECTED COMMAND...: takes screenshots until COMMAND prints EXPECTED, for up to 10
# seconds, since the program paints in its own time.
expect() {
    local what=$1 expected=$2 actual=
    shift 2
    for _ in $(seq 100); do
        screenshot
        actual=$("$@")
        [ "$actual" == "$expected" ] && break
        sleep 0.1
    done
    check "$what" "$expected" "$actual"
}
line_of() { "$@" | xargs; }  # a command's lines as one line
click() {  # click X Y [BUTTON] in client coordinates
    xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click "${3:-1}"
}
drag() {  # drag BUTTON X1 Y1 X2 Y2: press at one point, release at the other
    xdotool mousemove --sync $((origin_x + $2)) $((origin_y + $3)) mousedown "$1"
    xdotool mousemove --sync $((origin_x + $4)) $((origin_y + $5)) mouseup "$1"
}
band() { echo "$((176 + 16 * ($1 - 1))),64"; }
digit() { echo "$((70 + 80 * ($1 - 1) - ($1 == 3 ? 4 : 0))) $((234 + 32 * $2))"; }  # column, row
multiplier() { echo "325 $((170 + 32 * $1))"; }  # row 0 is 0.01
calculate() { click 414 102; }

# Start: where it opens, its title, black bands 1 to 4, white band 5, an empty result line.
check "title" "Risistor calculator" "$(xdotool getwindowname "$window")"
check "outer geometry" "292,204 532x611" "$X,$Y ${WIDTH}x$HEIGHT"
expect "bands at start" "000000 000000 000000 000000 FFFFFF" line_of pixels "$(band 1)" "$(band 2)" "$(band 3)" "$(band 4)" "$(band 5)"
expect "swatches at start" "000000 FFFF00 808080 C0C0C0 808000 800080" line_of pixels 70,234 150,362 90,64 325,170 401,202 325,458
expect "empty result line" "1" colours_in 102x23+372+52
calculate
expect "Calculate at once" "0" result_text

# A digit and a multiplier, then Calculate.
click $(digit 1 4)
click $(multiplier 9)
calculate
expect "band 1 yellow" "FFFF00" pixel "$(band 1)"
expect "band 4 purple" "800080" pixel "$(band 4)"
expect "4 x 10 m" "4000000000" result_text

# A left press on one swatch released over another sets the pressed one.
drag 1 $(digit 2 3) $(digit 2 5)
expect "pressed on 3, released on 5" "FF8000" pixel "$(band 2)"

# Right and middle releases set the swatch under the pointer, wherever the press was.
drag 3 20 400 $(digit 3 7)
drag 2 414 102 401 202
expect "right release over 7" "800080" pixel "$(band 3)"
expect "middle release over tolerance 5" "808000" pixel "$(band 5)"

# The keyboard presses Calculate: Enter, then Space.
xdotool key Return
expect "Enter" "4370000000" result_text
click $(multiplier 1)
expect "gold multiplier" "808000" pixel "$(band 4)"
xdotool key space
expect "Space" "43.7" result_text

# Shrinking the window leaves every control where it was and shows scroll bars.
# Points on controls, and two of bare background where the scroll bars will come.
controls="$(band 1) 90,64 150,230 226,230"
bars="294,150 136,244"
screenshot
before=$(line_of pixels $controls)
face=$(pixel 20,150)
check "background where the scroll bars come" "$face $face" "$(line_of pixels $bars)"
xdotool windowsize --sync "$window" 300 250
no_face() { for bar in $(pixels $bars); do [ "$bar" != "$face" ] && echo bar; done | xargs; }
expect "scroll bars over the background" "bar bar" no_face
expect "controls stay" "$before" line_of pixels $controls

# Closed as by the window's close button, it ends cleanly: status 0, and nothing reported (a
# sanitizer build reports leaks and errors here).
kill -0 "$app_pid" 2>/dev/null || fail "the program is gone: $(cat "$work/program.log")"
"$close_window" "$window"
if ! ended_within 10; then
    fail "the program did not end when its window was closed"
else
    check "exit status after closing" "0" "$app_status"
    reports=$(grep -E 'Sanitizer|runtime error' "$work/program.log")
    check "nothing reported at exit" "" "$reports"
fi
finish
