#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions a program executes from exec until it idles with its window shown, counted by
# callgrind: deterministic, unlike time. Each program runs on an X server of its own, with D-Bus
# disabled so that no bus start-up is counted.
#
#   instructions.sh PROGRAM [PROFILE-OUT]     prints the count
set -euo pipefail

program=$1
profile=${2:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/xvfb.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb -screen 0 1280x1024x24

DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8 \
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$program" >"$work/log" 2>&1 &
pid=$!
timeout 120 xdotool search --sync --onlyvisible --name . >/dev/null
# Idle: no CPU time used for a second.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
last=$(ticks)
while sleep 1; do
    now=$(ticks)
    [ "$now" == "$last" ] && break
    last=$now
done
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
[ -n "$profile" ] && cp "$work/out" "$profile"
sed -n 's/^summary: *//p; s/^totals: *//p' "$work/out" | head -n 1
