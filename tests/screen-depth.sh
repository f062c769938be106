#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on X screens of several colour depths. On an 8-bit one, which Qt cannot draw on,
# it says so in one line and ends with status 1 at once, rather than show a black window. On
# 15-, 16- and 24-bit ones its window shows its colours, nothing is said about painting, and it
# ends cleanly when the window is closed.
#
#   screen-depth.sh PROGRAM CLOSE-WINDOW
set -uo pipefail

program=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
needs_tools "Debian's imagemagick" import convert

# An 8-bit screen. XDG_RUNTIME_DIR unset makes Qt warn as it starts: that is held back too.
start_xvfb -screen 0 1280x1024x8 || exit 1
XDG_RUNTIME_DIR= LC_ALL=C.UTF-8 timeout 20 "$program" >"$work/out.log" 2>"$work/err.log" </dev/null
status=$?
check "8 bits: exit status" "1" "$status"
check "8 bits: lines on stderr" "1" "$(grep -c '' "$work/err.log")"
check "8 bits: what it says" \
    "$(basename "$program"): the screen's colour depth (8 bits) cannot show the window; 15 bits or more are needed" \
    "$(head -n 1 "$work/err.log")"
check "8 bits: nothing on stdout" "" "$(cat "$work/out.log")"
stop_xvfb

# Swatches of the first digit column whose colours every depth here shows exactly: black, red,
# yellow, blue and white (rows 0, 2, 4, 6 and 9).
points="70,234 70,298 70,362 70,426 70,522"
expected="000000 FF0000 FFFF00 0000FF FFFFFF"
swatches() {
    local format=
    for p in $points; do format+="%[hex:p{$p}] "; done
    import -window "$window" "png:$work/shot.png" 2>/dev/null &&
        convert "$work/shot.png" -depth 8 -format "$format" info: | xargs
}

for depth in 15 16 24; do
    start_xvfb -screen 0 1280x1024x$depth || { fail "$depth bits: no X server"; continue; }
    LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 </dev/null &
    app_pid=$!
    window=$(window_of "$app_pid")
    if [ -z "$window" ]; then
        fail "$depth bits: the window did not open: $(cat "$work/program.log")"
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
        app_pid=
        stop_xvfb
        continue
    fi
    # The program paints in its own time.
    seen=
    for _ in $(seq 100); do
        seen=$(swatches)
        [ "$seen" == "$expected" ] && break
        sleep 0.1
    done
    check "$depth bits: swatch colours" "$expected" "$seen"
    "$close_window" "$window"
    if ended_within 10; then
        check "$depth bits: exit status after closing" "0" "$app_status"
    else
        fail "$depth bits: the program did not end when its window was closed"
    fi
    check "$depth bits: nothing said about painting" "0" "$(grep -c -E 'Painter|paintEngine|Unsupported screen format' "$work/program.log")"
    stop_xvfb
done
finish
