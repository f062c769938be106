#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a real window manager (openbox) that does not focus new windows: the frame
# opens at the stored outer position and size, 292,204 and 532 x 611, without the window ever
# being clicked or activated.
#
#   window-manager.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x-session.sh"
needs_tools "Debian's openbox and x11-utils" openbox xprop xwininfo
start_xvfb -screen 0 1280x1024x24 || exit 1

# Openbox's own configuration, but new windows are not given the focus.
sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
grep -q '<focusNew>no</focusNew>' "$work/rc.xml" || { echo "FAIL: cannot configure openbox"; exit 1; }
openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
helper_pid=$!
for ((tries = 300; tries > 0; tries--)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$helper_pid" 2>/dev/null || tries=0
    sleep 0.1
done
((tries > 0)) || { echo "FAIL: openbox did not start: $(cat "$work/openbox.log")"; exit 1; }

LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(window_of "$app_pid")
[ -n "$window" ] || { echo "FAIL: the window did not open: $(cat "$work/program.log")"; exit 1; }

# The frame's outer geometry: the client's, widened by the frame extents the window manager set.
frame() {
    local extents left right top bottom
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || { echo "no frame"; return; }
    IFS=, read -r left right top bottom <<<"$extents"
    local info x y width height
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
}
seen=
for _ in $(seq 300); do
    seen=$(frame)
    [ "$seen" == "292,204 532x611" ] && break
    sleep 0.1
done
active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
check "frame with no window focused (active: '$active')" "292,204 532x611" "$seen"
finish
