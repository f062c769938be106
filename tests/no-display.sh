#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# When no window system can be reached, the program says why in one line and ends with status 1:
# no abort, so no core file and no page of toolkit text. The cause is named from the platforms Qt
# was asked for or tried; where Qt falls back to another, one line says why, and a start where
# Qt accepts the display says nothing.
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/outcome.sh"
needs_tools "Debian's xvfb, xauth and weston" Xvfb xauth weston
passed=0
failed=0

# An X server that refuses every client without its cookie, one that takes any, a display number
# no server has, and a headless Wayland compositor on the default socket name, wayland-0, in a
# runtime folder of its own.
work=$(mktemp -d)
xvfb_pid=
weston_pid=
source "$here/../scripts/xvfb.sh"
refusing_pid=
trap 'stop_xvfb; xvfb_pid=$refusing_pid stop_xvfb; [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$work"' EXIT
xauth -f "$work/cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
start_xvfb -auth "$work/cookie" || exit 1
display=${DISPLAY#:}
refusing_pid=$xvfb_pid
start_xvfb || exit 1
open=${DISPLAY#:}
unset DISPLAY
stale=4999
while [ -e "/tmp/.X$stale-lock" ] || [ -e "/tmp/.X11-unix/X$stale" ]; do stale=$((stale + 1)); done

mkdir -m 700 "$work/runtime" "$work/empty-runtime"
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 \
    --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$work/runtime/wayland-0" ] && break; sleep 0.05; done
[ -S "$work/runtime/wayland-0" ] || { echo "FAIL: weston did not start: $(cat "$work/weston.log")"; exit 1; }

# The same program where Qt finds no Wayland plugin: a copy whose qt.conf names a plugin folder
# holding only X11's.
mkdir -p "$work/no-wayland/plugins/platforms"
cp "$program" "$work/no-wayland/"
ln -s "$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' -print -quit)")/libqxcb.so" \
    "$work/no-wayland/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$work/no-wayland/plugins" >"$work/no-wayland/qt.conf"

# case NAME STATUS EXPECTED-TEXT [COMMAND-PREFIX...] -- VARIABLE=VALUE...: runs the program with
# only those display variables set (the runtime folder an empty one unless named). Status 1: it
# fails, saying the text in one line. Status 124: it starts and runs on (the window open) until
# stopped, having said the text in one line, or nothing when the text is empty. With
# library_said set, a library beneath Qt says that too, itself, on stderr, before (as it would
# to any Qt program: stderr is the library's own), and it takes that many lines.
library_said=
library_lines=0
case_() {
    local name=$1 expected_status=$2 expected=$3
    shift 3
    local run=("$program")
    if [ "$1" != "--" ]; then run=(); while [ "$1" != "--" ]; do run+=("$1"); shift; done; fi
    shift
    local output status lines
    # A program that wrongly found a display would run on: ten seconds is plenty to fail; one
    # that starts is stopped after four, long enough to have opened its window.
    local limit=10
    [ "$expected_status" -eq 124 ] && limit=4
    output=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XAUTHORITY \
        -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/empty-runtime" "$@" timeout "$limit" "${run[@]}" 2>&1)
    status=$?
    lines=$(printf '%s' "$output" | grep -c '')
    local expected_lines=1
    [ -z "$expected" ] && expected_lines=0
    expected_lines=$((expected_lines + library_lines))
    if [ "$status" -ne "$expected_status" ]; then
        echo "FAIL: $name: exit status $status, not $expected_status; it said: $output"
        failed=$((failed + 1))
    elif [ "$lines" -ne "$expected_lines" ]; then
        echo "FAIL: $name: $lines lines, not $expected_lines: $output"
        failed=$((failed + 1))
    elif [[ "$output" != *"$expected"* ]] || [[ "$output" != "$library_said"* ]]; then
        echo "FAIL: $name: '$output' does not say '$library_said' then '$expected'"
        failed=$((failed + 1))
    else
        echo "ok: $name: ${output:-(nothing said)}"
        passed=$((passed + 1))
    fi
}

wayland=XDG_RUNTIME_DIR="$work/runtime"
no_wayland_plugin=("$work/no-wayland/$(basename "$program")")
# What fails, and the one line that says why.
case_ "nothing set" 1 "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)" -- 
case_ "a display no server runs" 1 "cannot open display \":$stale\"" -- DISPLAY=":$stale"
# Xlib says its own word on the refusal, and an empty line, as to a bare Qt window.
library_said="Authorization required, but no authorization protocol specified" library_lines=2
case_ "authorisation refused" 1 "cannot open display \":$display\"" -- DISPLAY=":$display" XAUTHORITY=/dev/null
library_said= library_lines=0
case_ "a Wayland display that is not there, and no X" 1 \
    "cannot connect to the Wayland display \"bogus\"; cannot open an X display: DISPLAY is not set" -- WAYLAND_DISPLAY=bogus
case_ "neither display there" 1 "cannot connect to the Wayland display \"bogus\"; cannot open display \":$stale\"" -- \
    WAYLAND_DISPLAY=bogus DISPLAY=":$stale"
# A socket's address holds 107 bytes of path: libwayland says its own line on a longer one unless
# the program keeps it from it.
too_long=$(printf 'x%.0s' $(seq 110))
case_ "a Wayland display path too long for a socket, and no X" 1 \
    "cannot connect to the Wayland display \"/tmp/$too_long\": its socket path is longer than the 107 bytes a socket address holds; cannot open an X display: DISPLAY is not set" -- \
    WAYLAND_DISPLAY="/tmp/$too_long"
case_ "an unknown platform" 1 "unknown window-system platform \"bogus\" (QT_QPA_PLATFORM)" -- QT_QPA_PLATFORM=bogus
case_ "Wayland asked for, no compositor, a working X display" 1 "cannot connect to the Wayland display \"wayland-0\"" -- \
    QT_QPA_PLATFORM=wayland DISPLAY=":$open"
case_ "X11 asked for, DISPLAY not set, a working Wayland display" 1 "cannot open an X display: DISPLAY is not set" -- \
    QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0 "$wayland"
case_ "Wayland asked for, its plugin not installed" 1 "the Wayland platform plugin is not installed (Debian's package qt6-wayland)" \
    "${no_wayland_plugin[@]}" -- QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$wayland"
case_ "a broken connection handed over" 1 "cannot connect to the Wayland compositor through WAYLAND_SOCKET" -- \
    QT_QPA_PLATFORM=wayland WAYLAND_SOCKET=99
# What starts: on the platform Qt was asked for or fell back to, with at most one line.
case_ "Wayland, by name" 124 "" -- QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$wayland"
case_ "Wayland asked for, its default socket there" 124 "" -- QT_QPA_PLATFORM=wayland "$wayland"
case_ "Wayland, the connection handed over" 124 "" python3 "$here/wayland-socket.py" "$work/runtime/wayland-0" "$program" -- \
    QT_QPA_PLATFORM=wayland
case_ "a stale Wayland display beside a working X display" 124 \
    "cannot connect to the Wayland display \"bogus\"; the window opens on the X display \":$open\" instead" -- \
    WAYLAND_DISPLAY=bogus DISPLAY=":$open"
case_ "a Wayland display too long for a socket in its runtime folder, beside a working X display" 124 \
    "cannot connect to the Wayland display \"$too_long\": its socket path is longer than the 107 bytes a socket address holds; the window opens on the X display \":$open\" instead" -- \
    WAYLAND_DISPLAY="$too_long" "$wayland" DISPLAY=":$open"
case_ "the Wayland plugin not installed, XWayland there" 124 \
    "the Wayland platform plugin is not installed (Debian's package qt6-wayland); the window opens on the X display \":$open\" instead" \
    "${no_wayland_plugin[@]}" -- WAYLAND_DISPLAY=wayland-0 "$wayland" DISPLAY=":$open"
case_ "X11 asked for beside a working Wayland display" 124 "" -- QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0 "$wayland" \
    DISPLAY=":$open"

# The compositor dies under the window: status 1 and one line, as when an X server dies. Qt's
# threads each notice, so a run or two in several said it twice.
for run in 1 2 3 4 5 6; do
    mkdir -m 700 "$work/dying-$run"
    XDG_RUNTIME_DIR="$work/dying-$run" weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 \
        >/dev/null 2>&1 &
    dying=$!
    for _ in $(seq 100); do [ -S "$work/dying-$run/wayland-0" ] && break; sleep 0.05; done
    env -u DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/dying-$run" WAYLAND_DISPLAY=wayland-0 \
        timeout 10 "$program" >"$work/dying.log" 2>&1 &
    client=$!
    sleep 1
    kill "$dying"
    wait "$dying"
    wait "$client"
    status=$?
    lines=$(grep -c '' "$work/dying.log")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q "The Wayland connection broke" "$work/dying.log"; then
        passed=$((passed + 1))
    else
        echo "FAIL: the compositor died (run $run): status $status, $lines lines: $(cat "$work/dying.log")"
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
