#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program natively on Wayland (sway, headless; tests/wayland/session.sh), used as a person
# would, through the compositor's own pointer and keyboard input, and judged against the same
# program on an X server: the app id and title sway shows, the client area pixel for pixel at
# scale 1 and at scale 2, a click on a swatch and on Calculate, a typed value and Enter, the
# frame on a screen smaller than the window, and a close from the compositor.
#
#   wayland.sh PROGRAM VIRTUAL-POINTER BARE-QT-PROGRAM
#
# The bare Qt window is run once too, into the Qt 6.4 fault that the program's question of the
# compositor spares it (vcl/private/qtquirks.h): the day Qt mends it, the check fails.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# All of it in a PID namespace of its own, the X server of the references too.
source "$here/harness.sh"
in_own_namespace "$0" "$@"
program=$(realpath "$1")
[ -x "${2:-}" ] || { echo "FAIL: no virtual-pointer client at '${2:-}' (the build makes it)"; exit 1; }
pointer=$(realpath "$2")
floor=$(realpath "$3")
source "$here/x-session.sh"
source "$here/wayland/session.sh"
source "$here/wayland/x11-reference.sh"
x11_tools
trap 'exit_status=$?; wl_stop; cleanup' EXIT
mkdir -m 700 "$work/runtime"

# The references: the steps on X11 at scale 1, and the window at start at scale 2.
x11_references
scale=2
x11_start 2
x11_state start-2 at_start
x11_stop
scale=1

# wl_state NAME: the Wayland client area, taken with grim, until it is the X11 reference's to the
# pixel (up to 5 s); $shot is the last taken.
shot=$work/wayland.png
wl_state() {
    local differ=
    for _ in $(seq 50); do
        wl_as grim -g "$area" - >"$shot" && differ=$(compare -metric AE "$shot" "$work/x11-$1.png" null: 2>&1)
        [ "$differ" == 0 ] && break
        sleep 0.1
    done
    check "$1: pixels that differ from X11" 0 "$differ"
}
# wl_click X,Y: a left click at a client point, through the virtual pointer, in device pixels
# of the client area at $scale; then the pointer leaves the window, as on X11.
wl_click() {
    local origin=${area%% *}
    wl_pointer $((1280 * scale))x$((1024 * scale)) \
        $((scale * ${origin%,*} + ${1%,*})),$((scale * ${origin#*,} + ${1#*,})) click &&
        wl_pointer 1280x1024 5,5 || fail "the virtual pointer failed"
}
# wl_close: closes the window from the compositor; the program ends at once with status 0, and
# reports nothing (a sanitizer build reports leaks and errors there).
wl_close() {
    wl_as swaymsg -q '[app_id=org.risistor.Calculator] kill' || fail "swaymsg could not close the window"
    app_pid=$wl_app_pid
    if ended_within 2; then
        check "$1: exit status after a close from the compositor" 0 "$app_status"
        check "$1: nothing reported at exit" "" "$(grep -E 'Sanitizer|runtime error' "$wl_app_log")"
    else
        fail "$1: the program did not end within 2 s of a close from the compositor"
    fi
    [ -s "$wl_app_log" ] && sed 's/^/  program: /' "$wl_app_log"
}
window() {  # sets area from wl_window, checking the app id and the title
    local info
    if ! info=$(wl_window); then
        echo "FAIL: the window did not show on Wayland: $(cat "$wl_app_log")"
        exit 1
    fi
    { read -r app_id; read -r title; read -r area; } <<<"$info"
    check "$1: app id" org.risistor.Calculator "$app_id"
    check "$1: title" "Risistor calculator" "$title"
    check "$1: client area size (logical)" 532x611 "${area#* }"
}

wl_start "$pointer" || exit 1

# Scale 1: at start, a swatch, Calculate, a typed value and Enter, then a close.
wl_launch "$program" || exit 1
window "scale 1"
wl_state start
# (libEGL itself is glvnd's dispatcher, which Qt's GUI library links: the driver is what costs.)
check "scale 1: sway draws the frame, so Qt loads no EGL driver to draw one" "" \
    "$(grep -o 'libEGL_[^ ]*' "/proc/$wl_app_host_pid/maps" | sort -u | xargs)"
wl_click $yellow
wl_state swatch
check "band 1 takes the colour of the swatch clicked" "$(colours "$shot" $yellow)" "$(colours "$shot" 176,64)"
wl_click $calculate
wl_state calculate
check "the result after Calculate" 400 "$(result_text "$shot")"
wl_as wtype -d 30 4k7 -k Return || fail "wtype failed"
wl_state typed
check "the result after 4k7 and Enter" 4700 "$(result_text "$shot")"
wl_close "scale 1"

# Scale 2, the program started on it: the same logical size, twice the pixels. A click on the
# last device row of the orange swatch (logical 351.5, which sway sends as such) sets orange, one
# on the next row (352, the yellow swatch's edge) yellow: the colours read inside each swatch.
wl_as swaymsg -q output HEADLESS-1 mode 2560x2048 scale 2 || fail "sway could not scale its output"
scale=2
wl_launch "$program" || exit 1
window "scale 2"
wl_state start-2
cp "$shot" "$work/start-2.png"
for rows in "703 336" "704 368"; do
    read -r row inside <<<"$rows"
    drawn=$(colours "$work/start-2.png" 69,"$inside")
    wl_click 138,"$row"
    for _ in $(seq 50); do
        wl_as grim -g "$area" - >"$shot"
        band=$(colours "$shot" 176,64)
        [ "$band" == "$drawn" ] && break
        sleep 0.1
    done
    check "scale 2: a click on device row $row sets the swatch drawn there" "$drawn" "$band"
done
wl_close "scale 2"

# A screen smaller than the window (1920x1080 at scale 2, 960x540 logical): the window, cut to
# it, leaves room for the title bar and border that sway draws round it and never tells of.
wl_as swaymsg -q output HEADLESS-1 mode 1920x1080 scale 2 || fail "sway could not change its output"
wl_launch "$program" || exit 1
frame=
for _ in $(seq 50); do
    frame=$(wl_as swaymsg -t get_tree | python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
for view in views(json.load(sys.stdin)):
    if view.get("pid") == int(sys.argv[1]) and view.get("border") == "normal" and view["window_rect"]["height"] > 0:
        print(view["deco_rect"]["height"] + view["rect"]["height"])' "$wl_app_ns_pid")
    [ -n "$frame" ] && break
    sleep 0.1
done
check "a screen 540 high: the window with its frame fits it" yes "$([ -n "$frame" ] && [ "$frame" -le 540 ] && echo yes || echo "no: $frame high")"
wl_close "small screen"

# A bare Qt window loads Mesa's EGL to learn whether it may draw a frame, though sway draws them.
install -o "$wl_uid" -m 755 "$floor" "$wl_work/bin/"
sanitizer_options "$wl_work/bin"
"${wl_enter[@]}" QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS=disabled: "${sanitizer_env[@]}" \
    "$wl_work/bin/${floor##*/}" >"$wl_work/logs/floor.log" 2>&1 &
floor_pid=$!
egl=no
if launched "$floor_pid"; then
    for _ in $(seq 100); do
        grep -q libEGL_mesa "/proc/$launched_pid/maps" 2>/dev/null && egl=yes && break
        sleep 0.1
    done
    kill "$launched_pid" 2>/dev/null
fi
wait "$floor_pid" 2>/dev/null
check "Qt 6.4's fault: a bare Qt window loads an EGL driver where sway draws the frame" yes "$egl"
finish
