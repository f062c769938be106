#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started as some launchers start it, with stdout and stderr closed (and stdin too):
# each time, its window opens, nothing of its own is left on the standard numbers, and it ends
# cleanly when the window is closed. Qt warns at start when XDG_RUNTIME_DIR is not set, and a
# warning written where the X connection sat would stop the window from ever showing; so the
# runs go with that warning and without it.
#
#   closed-streams.sh PROGRAM CLOSE-WINDOW
set -uo pipefail

program=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
start_xvfb -screen 0 1280x1024x24 || exit 1

runtime="$work/runtime"
mkdir -m 700 "$runtime"

# run CLOSED-STREAMS XDG_RUNTIME_DIR: starts the program with those streams closed (stdin is
# otherwise /dev/null) and waits for its window, whose id it leaves in $window.
run() {
    local closed=$1
    XDG_RUNTIME_DIR=$2 LC_ALL=C.UTF-8 bash -c "exec $closed; exec \"\$0\"" "$program" </dev/null &
    app_pid=$!
    window=$(window_of "$app_pid")
}

# That the warning is there to be provoked: with stderr open, it is said.
XDG_RUNTIME_DIR= "$program" 2>"$work/warned.log" >/dev/null </dev/null &
app_pid=$!
window_of "$app_pid" >/dev/null
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=
check "a warning at start without XDG_RUNTIME_DIR" "1" "$(grep -c 'XDG_RUNTIME_DIR' "$work/warned.log")"

# variant NAME CLOSED-STREAMS XDG_RUNTIME_DIR: ten starts; the first that goes wrong ends the
# variant, since each would wait out its time.
variant() {
    local name=$1 closed=$2 runtime_dir=$3 good=0
    for n in $(seq 10); do
        run "$closed" "$runtime_dir"
        if [ -z "$window" ]; then
            fail "$name, run $n: the window did not appear"
            kill "$app_pid" 2>/dev/null
            wait "$app_pid" 2>/dev/null
            app_pid=
            return
        fi
        # What sits on stdout and stderr: /dev/null, not a file or a connection of the program's.
        local streams
        streams="$(readlink "/proc/$app_pid/fd/1") $(readlink "/proc/$app_pid/fd/2")"
        if [ "$streams" != "/dev/null /dev/null" ]; then
            fail "$name, run $n: stdout and stderr are $streams"
            return
        fi
        "$close_window" "$window"
        if ! ended_within 10; then
            fail "$name, run $n: the program did not end when its window was closed"
            return
        fi
        if [ "$app_status" -ne 0 ]; then
            fail "$name, run $n: exit status $app_status after closing"
            return
        fi
        good=$((good + 1))
    done
    check "$name: runs whose window appeared and that ended cleanly" "10" "$good"
}

variant "stdout and stderr closed, a warning at start" '>&- 2>&-' ""
variant "stdout and stderr closed, no warning" '>&- 2>&-' "$runtime"
variant "all three closed, a warning at start" '<&- >&- 2>&-' ""
finish
