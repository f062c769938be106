#!/usr/bin/env bash
# When no window system can be reached, the program says why in one line and ends with status 1:
# no abort, so no core file and no page of toolkit text.
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
passed=0
failed=0

# An X server that refuses every client without its cookie, and a display number no server has.
work=$(mktemp -d)
xvfb_pid=
source "$here/../scripts/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
xauth -f "$work/cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
start_xvfb -auth "$work/cookie" || exit 1
display=${DISPLAY#:}
unset DISPLAY
stale=4999
while [ -e "/tmp/.X$stale-lock" ] || [ -e "/tmp/.X11-unix/X$stale" ]; do stale=$((stale + 1)); done

# case NAME EXPECTED-TEXT VARIABLE=VALUE...: run with only those display variables set.
case_() {
    local name=$1 expected=$2
    shift 2
    local output status lines
    # A program that wrongly found a display would run on: ten seconds is plenty to fail.
    output=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY "$@" timeout 10 "$program" 2>&1)
    status=$?
    lines=$(printf '%s' "$output" | grep -c '')
    if [ "$status" -ne 1 ]; then
        echo "FAIL: $name: exit status $status, not 1; it said: $output"
        failed=$((failed + 1))
    elif [ "$lines" -ne 1 ]; then
        echo "FAIL: $name: $lines lines, not 1: $output"
        failed=$((failed + 1))
    elif [[ "$output" != *"$expected"* ]]; then
        echo "FAIL: $name: '$output' does not say '$expected'"
        failed=$((failed + 1))
    else
        echo "ok: $name: $output"
        passed=$((passed + 1))
    fi
}

case_ "nothing set" "DISPLAY and WAYLAND_DISPLAY are not set"
case_ "a display no server runs" "cannot open display \":$stale\"" DISPLAY=":$stale"
case_ "authorisation refused" "cannot open display \":$display\"" DISPLAY=":$display" XAUTHORITY=/dev/null
case_ "a Wayland display that is not there" "the Wayland display \"bogus\" cannot be used" WAYLAND_DISPLAY=bogus
case_ "an unknown platform" "unknown window-system platform \"bogus\"" QT_QPA_PLATFORM=bogus
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
