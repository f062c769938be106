#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program natively on Wayland under KWin 5.27 (headless; tests/wayland/kwin/session.sh), used
# through the compositor's fake pointer and keyboard, and judged against the same program on an X
# server; twice: with Breeze, where KWin draws the frame, and with no decoration plugin, where
# KWin offers server-side frames yet answers client-side, so that Qt draws its own. Each time:
# the app id and caption, who draws the frame, the client area pixel for pixel at start, after a
# click on a swatch and on Calculate and after a typed value and Enter, and a close from the
# compositor, with nothing on stderr.
#
#   wayland-kwin.sh PROGRAM
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# All of it in a PID namespace of its own, the X server of the references too.
source "$here/harness.sh"
in_own_namespace "$0" "$@"
program=$(realpath "$1")
if ! compgen -G "/usr/lib/*/qt5/plugins/org.kde.kdecoration2/breezedecoration.so" >/dev/null; then
    missing "KWin's Breeze decoration is missing (Debian's kwin-style-breeze)"
fi
source "$here/x-session.sh"
source "$here/wayland/kwin/session.sh"
source "$here/wayland/x11-reference.sh"
x11_tools
trap 'exit_status=$?; kw_stop; cleanup' EXIT
mkdir -m 700 "$work/runtime"
x11_references
kwin() { kw_as /usr/bin/python3 "$here/wayland/kwin/kwin.py" "$@"; }

# rect "X,Y WxH": sets x, y, w, h.
rect() { IFS=', x' read -r x y w h <<<"$1"; }
# kw_state CONFIG NAME: the client area, from KWin's screen, until it is the X11 reference's to
# the pixel, over as much of it as it shows (up to 5 s); $shot is the last taken.
shot=$work/kwin.png
kw_state() {
    local differ="" until=$((${EPOCHREALTIME/./} + 5000000))
    convert "$work/x11-$2.png" -crop "${client#* }+0+0" +repage "$work/reference.png"
    while :; do
        kwin shot $client "$shot" && differ=$(compare -metric AE "$shot" "$work/reference.png" null: 2>&1)
        [ "$differ" == 0 ] && break
        ((${EPOCHREALTIME/./} < until)) || break
        sleep 0.1
    done
    check "$1, $2: pixels that differ from X11" 0 "$differ"
}
# kw_input INPUT...: fake input (tests/wayland/kwin/kwin.py), with client points; a click
# leaves the window afterwards, as on X11.
kw_input() {
    local args=() point
    while (($#)); do
        case $1 in
            click) point=$2; shift 2
                   args+=(click "$((cx + ${point%,*})),$((cy + ${point#*,}))" move "$away") ;;
            *) args+=("$1" "$2"); shift 2 ;;
        esac
    done
    kwin input "${args[@]}" || fail "fake input failed"
}

# CONFIGURATION, its line of kwinrc, who draws the frame, and Qt 6.4's frame margins (left,top,
# right, bottom) round the client area within the window KWin knows of.
for configuration in "breeze library=org.kde.breeze server-side 0,0,0,0" \
                     "noplugin NoPlugin=true client-side 3,30,3,3"; do
    read -r config kwinrc expected margins <<<"$configuration"
    kw_start "$kwinrc" || exit 1
    kw_launch "$program" || exit 1
    if ! info=$(kwin window "$kw_app_ns_pid"); then
        echo "FAIL: $config: the window did not show: $info $(cat "$kw_app_log")"
        exit 1
    fi
    { read -r app_id; read -r caption; read -r frame; read -r surface; read -r corners; } <<<"$info"
    check "$config: app id" org.risistor.Calculator "$app_id"
    check "$config: caption" "Risistor calculator" "$caption"

    # Server-side: KWin's frame is larger than the surface and holds it. Client-side: KWin
    # frames nothing, and the surface has Qt's rounded, translucent top corners.
    rect "$frame"; fx=$x fy=$y fw=$w fh=$h
    rect "$surface"
    if ((fx <= x && fy <= y && fx + fw >= x + w && fy + fh >= y + h && fw * fh > w * h)); then
        drawn=server-side
    elif read -r tl tr <<<"$corners" && [ "$frame" == "$surface" ] && ((tl < 255 && tr < 255)); then
        drawn=client-side
    else
        drawn="none (frame $frame, surface $surface, top corners' alpha $corners)"
    fi
    check "$config: who draws the frame" "$expected" "$drawn"
    check "$config: the window's size within KWin's frame" 532x611 "${w}x$h"
    IFS=, read -r left top right bottom <<<"$margins"
    cx=$((x + left)) cy=$((y + top))
    client="$cx,$cy $((w - left - right))x$((h - top - bottom))"
    # (libEGL itself is glvnd's dispatcher, which Qt's GUI library links: the driver is what costs.)
    [ "$expected" == client-side ] || check "$config: KWin draws the frame, so Qt loads no EGL driver to draw one" "" \
        "$(grep -o 'libEGL_[^ ]*' "/proc/$kw_app_host_pid/maps" | sort -u | xargs)"

    # The steps of the X11 references (tests/wayland/x11-reference.sh), the pointer away from
    # the window at start.
    away=$((fx + fw + 20)),$((fy + 20))
    for step in "start move $away" "swatch click $yellow" "calculate click $calculate" "typed type 4k7 key Return"; do
        read -r name input <<<"$step"
        # shellcheck disable=SC2086 # the step's words are its input
        kw_input $input
        kw_state "$config" "$name"
        case $name in
            swatch) check "$config: band 1 takes the colour of the swatch clicked" \
                        "$(colours "$shot" $yellow)" "$(colours "$shot" 176,64)" ;;
            calculate) check "$config: the result after Calculate" 400 "$(result_text "$shot")" ;;
            typed) check "$config: the result after 4k7 and Enter" 4700 "$(result_text "$shot")" ;;
        esac
    done

    # A close from the compositor, as its close button would: the program ends at once with
    # status 0 and reports nothing (a sanitizer build reports leaks and errors there).
    kwin close "$kw_app_ns_pid" || fail "$config: KWin could not close the window"
    app_pid=$kw_app_pid
    if ended_within 2; then
        check "$config: exit status after a close from the compositor" 0 "$app_status"
        check "$config: no sanitizer report" "" "$(grep -E 'Sanitizer|runtime error' "$kw_app_log")"
    else
        fail "$config: the program did not end within 2 s of a close from the compositor"
    fi
    check "$config: nothing on stderr" "" "$(cat "$kw_app_log")"
    kw_stop
done
finish
