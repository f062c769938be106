# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need an X server of their own. start_xvfb [XVFB-OPTION...] starts
# Xvfb on a display number the server picks itself (so that runs side by side never share one),
# waits until it takes clients, and sets DISPLAY and xvfb_pid; stop_xvfb ends it. window_of PID
# waits for the program PID's window.
#
# The server never resets: one that resets as its last client leaves drops a client that
# connects in that moment ("cannot open display"), and the scripts start one client after
# another.

start_xvfb() {
    local ready
    ready=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$ready" 2>"$ready.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$ready" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$ready" ]; then
        echo "FAIL: Xvfb did not start: $(cat "$ready.log")"
        rm -f "$ready" "$ready.log"
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$ready")"
    rm -f "$ready" "$ready.log"
}

stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    return 0  # stopped, or none to stop: either way done, even under set -e in an EXIT trap
}

# window_of PID [SECONDS]: the id of the first visible window of the program PID, once it has
# one; nothing, and failure, when PID ends first or SECONDS (30 unless told) pass. xdotool's own
# wait (--sync) ends with an X error when a window goes away in the middle of its search, as
# windows do while programs start and end, so each look is a search of its own.
window_of() {
    local pid=$1 deadline=$((SECONDS + ${2:-30})) found
    while ((SECONDS < deadline)); do
        found=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
