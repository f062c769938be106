#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real X server under what a hostile or careless environment gives it: Qt's own
# command-line options, scale factors no screen can show, and an X server that dies under it.
# None of them may change the window, hang the program or leave a report behind. It also checks
# what the window tells the desktop of itself: its class and its icon.
#
#   hostile-env.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x-session.sh"
needs_tools "Debian's imagemagick and x11-utils" import convert xprop

# launch ARG...: starts the program and waits for its window, whose id it leaves in $window.
launch() {
    LC_ALL=C.UTF-8 "$program" "$@" >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(window_of "$app_pid")
}
# The client size of a window, as WxH.
size_of() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "${WIDTH}x$HEIGHT"; }
stop() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

start_xvfb -screen 0 1920x1200x24 || exit 1

# Qt's own options are not the program's: it reads no command line.
printf '* { background: #123456; }\n' >"$work/odd.qss"
launch -title Foo -reverse -style windows -stylesheet "$work/odd.qss"
if [ -z "$window" ]; then
    fail "the window did not open with Qt's options given: $(cat "$work/program.log")"
else
    check "title with -title given" "Risistor calculator" "$(xdotool getwindowname "$window")"
    check "size with options given" "532x611" "$(size_of "$window")"
    import -window "$window" "png:$work/shot.png"
    # Not mirrored (the first digit column's black swatch stays left) and no red anywhere.
    check "left column with -reverse given" "000000" "$(convert "$work/shot.png" -format '%[hex:p{70,234}]' info: | cut -c1-6)"
    check "no style sheet" "0" "$(convert "$work/shot.png" -fill black +opaque '#123456' -fill white -opaque '#123456' -format '%[fx:int(mean*w*h+0.5)]' info:)"
    stop
fi

# The window says which desktop entry it belongs to, and shows the program's own icon.
launch
if [ -n "$window" ]; then
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
    check "window class is the entry's StartupWMClass" "$(sed -n 's/^StartupWMClass=//p' "$here/../data/org.risistor.Calculator.desktop")" "$wm_class"
    check "the program's icon, small and large" "2" "$(xprop -id "$window" _NET_WM_ICON | grep -c -E 'Icon \((16 x 16|48 x 48)\)')"
    # The large one is the installed image: alpha exact, colour within the one step that
    # premultiplying alpha can round away.
    convert "$here/../data/icons/org.risistor.Calculator-48.png" -depth 8 "rgba:$work/icon.rgba"
    xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON >"$work/icon.txt"
    check "the large icon's pixels" "same" "$(python3 - "$work/icon.txt" "$work/icon.rgba" <<'PY'
import sys
values = [int(v) for v in open(sys.argv[1]).read().split("=", 1)[1].split(",")]
expected = open(sys.argv[2], "rb").read()
blocks, i = {}, 0
while i + 2 <= len(values):
    w, h = values[i], values[i + 1]
    blocks[(w, h)] = values[i + 2 : i + 2 + w * h]
    i += 2 + w * h
shown = blocks.get((48, 48), [])
def close(k, argb):
    r, g, b, a = expected[4 * k : 4 * k + 4]
    channels = (argb >> 16 & 255, argb >> 8 & 255, argb & 255)
    return argb >> 24 == a and (a == 0 or all(abs(x - y) <= 1 for x, y in zip((r, g, b), channels)))
print("same" if len(shown) * 4 == len(expected) and all(close(k, v) for k, v in enumerate(shown)) else "different")
PY
)"
else
    fail "the window did not open: $(cat "$work/program.log")"
fi
stop

# Scale factors no screen can show are ignored with one line, and the window opens unscaled; a
# usable one scales it and is not remarked on. QT_SCALE_FACTOR is one factor; the factors of
# each screen come in either form, one a screen in their order or one a screen's name.
# scaled VARIABLE VALUE SIZE SAID: the window's client size, and whether the value was ignored.
scaled() {
    local variable=$1 value=$2 size=$3 said=$4
    declare -x "$variable=$value"
    launch
    unset "$variable"
    if [ -z "$window" ]; then
        fail "$variable=$value: no window opened: $(cat "$work/program.log")"
    else
        check "$variable=$value: size" "$size" "$(size_of "$window")"
    fi
    if [ "$said" -eq 1 ]; then
        check "$variable=$value: said" "1" "$(grep -c -F "ignoring $variable=$value" "$work/program.log")"
    else
        check "$variable=$value: nothing said" "0" "$(grep -c -F "$variable" "$work/program.log")"
    fi
    stop
}
for factor in 0 nan inf 1e308 100; do
    scaled QT_SCALE_FACTOR "$factor" 532x611 1
done
scaled QT_SCALE_FACTOR 1.5 798x917 0
for factors in "1e10" "1;1e10" "1e10;1" "nan" "VIRTUAL1=2;VIRTUAL2=100" "screen=0" "x"; do
    scaled QT_SCREEN_SCALE_FACTORS "$factors" 532x611 1
done
scaled QT_SCREEN_SCALE_FACTORS 1.5 798x917 0

# The X server dies under the program: it ends with status 1 and one line, and reports no leak
# (a sanitizer build reports any at exit).
launch
if [ -z "$window" ]; then
    fail "the window did not open: $(cat "$work/program.log")"
else
    stop_xvfb
    if ! ended_within 10; then
        fail "the program went on after its X server died"
    else
        check "exit status after the X server died" "1" "$app_status"
        output=$(grep -v XDG_RUNTIME_DIR "$work/program.log")
        check "lines said after the X server died" "1" "$(printf '%s' "$output" | grep -c '')"
        check "nothing reported" "" "$(grep -E 'Sanitizer|runtime error|leak' "$work/program.log")"
    fi
fi
finish
