#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real X server with an accessibility bus of its own, used through AT-SPI as a
# screen reader uses it (tests/screen-reader.py), then its result copied with Ctrl+C and read
# from the clipboard.
#
#   screen-reader.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/outcome.sh"
needs_tools "Debian's xvfb, dbus, at-spi2-core, xclip and xdotool" Xvfb dbus-run-session xclip xdotool /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing "pyatspi is missing (Debian's python3-pyatspi)"

source "$here/../scripts/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    scratch_done "$work"
}
trap 'exit_status=$?; cleanup' EXIT
start_xvfb -screen 0 1280x1024x24 || exit 1

# A session bus of our own, and on it the accessibility bus a desktop would start.
dbus-run-session -- bash -s "$program" "$here" "$work" 2>"$work/session.log" <<'SESSION'
set -uo pipefail
program=$1 here=$2 work=$3
source "$here/../scripts/xvfb.sh"  # for window_of
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
app=$!
trap 'kill $app $launcher 2>/dev/null; wait 2>/dev/null' EXIT
window=$(window_of "$app")
[ -n "$window" ] || { echo "FAIL: the window did not open: $(cat "$work/program.log")"; exit 1; }

# (-B: it imports atspi.py from the source tree, which no test writes into.)
/usr/bin/python3 -B "$here/screen-reader.py" risistor
status=$?

# Ctrl+C copies the result line as shown, with the omega sign.
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
copied=
for _ in $(seq 50); do
    copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null)
    [ "$copied" == "4700 Ω" ] && break
    sleep 0.1
done
if [ "$copied" == "4700 Ω" ]; then
    echo "1 passed, 0 failed: the clipboard holds '$copied'"
else
    echo "FAIL: the clipboard holds '$copied', not '4700 Ω'"
    echo "0 passed, 1 failed"
    status=1
fi
exit $status
SESSION
