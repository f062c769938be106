#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes from the compositor, many times over: the program started natively on Wayland (sway,
# headless; tests/wayland/session.sh), a few keys typed into it with wtype (a value entered with
# Enter, then a digit that leaves the entry open), then closed by sway as by its close button.
# Counts the runs where the program did not end within 2 s (hangs; it is then killed) and those
# that ended with a status other than 0, and fails when there is any.
#
#   wayland-closes.sh PROGRAM [N]       N runs, 100 unless told
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
runs=${2:-100}
# A sanitizer build reports leaks at every end; those of libraries lsan.supp names are not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}
source "$here/x-session.sh"
source "$here/wayland/session.sh"
trap 'exit_status=$?; wl_stop; cleanup' EXIT
wl_start || exit 1

hangs=0
statuses=0
slowest=0
for ((run = 1; run <= runs; run++)); do
    wl_launch "$program" || { statuses=$((statuses + 1)); continue; }
    app_pid=$wl_app_pid
    if ! wl_window >/dev/null; then
        echo "run $run: the window did not show: $(cat "$wl_app_log")"
        kill -KILL "$wl_app_host_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
        statuses=$((statuses + 1))
        continue
    fi
    wl_as wtype -d 10 4k7 -k Return 1 || echo "run $run: wtype failed"
    started=$(date +%s%N)
    wl_as swaymsg -q '[app_id=org.risistor.Calculator] kill' || echo "run $run: swaymsg could not close the window"
    if ended_within 2; then
        took=$((($(date +%s%N) - started) / 1000000))
        ((took > slowest)) && slowest=$took
        if [ "$app_status" -ne 0 ]; then
            statuses=$((statuses + 1))
            echo "run $run: exit status $app_status: $(tail -n 3 "$wl_app_log")"
        fi
    else
        hangs=$((hangs + 1))
        echo "run $run: no end within 2 s of the close; killed"
        kill -KILL "$wl_app_host_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
        app_pid=
    fi
done
echo "$runs runs: $hangs hangs, $statuses non-zero exit statuses; the slowest end took $slowest ms"
[ "$hangs" -eq 0 ] && [ "$statuses" -eq 0 ]
