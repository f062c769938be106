#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program natively on Wayland under mutter, GNOME's compositor, headless
# (tests/wayland/mutter/session.sh), used as a person would, through the compositor's own input,
# and judged against the same program on an X server: the app id and title mutter gets, the frame
# Qt draws itself (mutter draws none for Wayland windows) inside the size the window asks for, the
# client area pixel for pixel, a click on a swatch and on Calculate, a typed value and Enter, and
# a close from the compositor.
#
#   wayland-mutter.sh PROGRAM
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# All of it in a PID namespace of its own, the X server of the references too.
source "$here/harness.sh"
in_own_namespace "$0" "$@"
program=$(realpath "$1")
source "$here/x-session.sh"
source "$here/wayland/mutter/session.sh"
source "$here/wayland/x11-reference.sh"
x11_tools
trap 'exit_status=$?; mu_stop; cleanup' EXIT
mkdir -m 700 "$work/runtime"

mu_start || exit 1
x11_references
mu_shot 0,0 1280x800 >"$work/desktop.png" || fail "no screenshot of the bare desktop"

# place: the window as mutter has it: $app_id, $title, its frame (fx fy fw fh) and client area
# (cx cy cw ch) on the screen, and $area, the client area as "X,Y WxH". Qt tells the client area
# by the surface's opaque region: its title bar and border lie outside it.
place() {
    local info geometry rect opaque gx gy
    if ! info=$(mu_do window); then
        echo "FAIL: the window did not show on mutter: $info; $(cat "$mu_app_log")"
        exit 1
    fi
    IFS=$'\t' read -r app_id title geometry rect opaque <<<"$info"
    IFS=, read -r gx gy _ _ <<<"$geometry"
    IFS=, read -r fx fy fw fh <<<"$rect"
    IFS=, read -r cx cy cw ch <<<"$opaque"
    area=
    [ -n "$ch" ] || return 0
    cx=$((fx + cx - gx)) cy=$((fy + cy - gy))
    area="$cx,$cy ${cw}x$ch"
}
# mu_state NAME: the client area until it is the X11 reference's, cut to the same size from its
# top left, to the pixel (up to 10 s); $shot is the last taken. With a command after NAME, that
# command runs before each picture.
shot=$work/wayland.png
mu_state() {
    local differ=no end
    for ((end = SECONDS + 10; SECONDS < end; )); do
        "${@:2}"
        [ -n "$area" ] || break
        if mu_shot $area >"$shot"; then
            convert "$work/x11-$1.png" -crop "${area#* }+0+0" +repage "$work/reference.png"
            differ=$(compare -metric AE "$shot" "$work/reference.png" null: 2>&1)
            [ "$differ" == 0 ] && break
        fi
        sleep 0.1
    done
    check "$1: pixels that differ from X11" 0 "$differ"
}

mu_launch "$program" || exit 1
mu_state start place
check "app id" org.risistor.Calculator "$app_id"
check "title" "Risistor calculator" "$title"
check "nothing printed at start" "" "$(cat "$mu_app_log")"
# No server-side decoration here, so the frame is Qt's, drawn in the window's own buffer and
# counted in the size it asks for: every pixel of its title bar covers the desktop.
check "the window's size as mutter lays it out, frame included" 532x611 "${fw}x$fh"
check "the client area within the frame" "+3+30 526x578" "+$((cx - fx))+$((cy - fy)) ${cw}x$ch"
title_bar="no title bar"
if ((cy > fy)); then
    strip="${fw}x$((cy - fy))"
    mu_shot "$fx,$fy" "$strip" >"$work/title-bar.png"
    convert "$work/desktop.png" -crop "$strip+$fx+$fy" +repage "$work/desktop-there.png"
    differ=$(compare -metric AE "$work/title-bar.png" "$work/desktop-there.png" null: 2>&1)
    title_bar="$((fw * (cy - fy) - differ)) of its pixels show the desktop"
fi
check "the title bar above the client area" "0 of its pixels show the desktop" "$title_bar"
echo "note: EGL drivers in the program on mutter: $(grep -o 'libEGL_[^ ]*' "/proc/$mu_app_host_pid/maps" | sort -u | xargs)"

# mu_click X,Y: a left click at a client point.
mu_click() {
    local origin=${area%% *}
    mu_do click $((${origin%,*} + ${1%,*})) $((${origin#*,} + ${1#*,})) >/dev/null || fail "the click failed"
}
mu_click $yellow
mu_state swatch
check "band 1 takes the colour of the swatch clicked" "$(colours "$shot" $yellow)" "$(colours "$shot" 176,64)"
mu_click $calculate
mu_state calculate
check "the result after Calculate" 400 "$(result_text "$shot")"
mu_do type 0x34 0x6b 0x37 0xff0d >/dev/null || fail "typing failed"  # 4 k 7 Return
mu_state typed
check "the result after 4k7 and Enter" 4700 "$(result_text "$shot")"

# Alt+F4, mutter's own close: it asks the window to close, and the program ends at once with
# status 0, reporting nothing (a sanitizer build reports leaks and errors there).
mu_do tap 0xffe9 0xffc1 >/dev/null || fail "Alt+F4 failed"
app_pid=$mu_app_pid
if ended_within 2; then
    check "exit status after a close from the compositor" 0 "$app_status"
    check "nothing reported at exit" "" "$(grep -E 'Sanitizer|runtime error' "$mu_app_log")"
else
    fail "the program did not end within 2 s of a close from the compositor"
fi
check "Alt+F4: mutter asks the window to close" 1 "$(grep -c -- '-> xdg_toplevel@[0-9]*\.close()' "$mu_work/logs/mutter.log")"
[ -s "$mu_app_log" ] && sed 's/^/  program: /' "$mu_app_log"
finish
