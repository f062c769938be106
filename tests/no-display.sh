#!/usr/bin/env bash
# Run without any display, the program says so in one line and ends with status 1.
set -u
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
lines=$(printf '%s' "$output" | grep -c '')
if [ "$status" -ne 1 ]; then
    echo "FAIL: exit status $status, not 1; it said: $output"
    exit 1
fi
if [ "$lines" -ne 1 ]; then
    echo "FAIL: $lines lines, not 1: $output"
    exit 1
fi
echo "ok: $output"
