# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need an X server of their own. start_xvfb [XVFB-OPTION...] starts
# Xvfb on a display number the server picks itself (so that runs side by side never share one),
# waits until it takes clients, and sets DISPLAY and xvfb_pid; stop_xvfb ends it.

start_xvfb() {
    local ready
    ready=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$ready" 2>"$ready.log" &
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
