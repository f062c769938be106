# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program in an X server of their own: counters and checks that
# end in the 'N passed, N failed' line, a scratch folder, and a clean-up that ends the program, the
# X server and any helper named in $helper_pid however the test ends.

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/outcome.sh"
needs_tools "Debian's xvfb and xdotool" Xvfb xdotool

passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() {  # check WHAT EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then passed=$((passed + 1)); else fail "$1: expected '$2', saw '$3'"; fi
}
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

work=$(mktemp -d)
xvfb_pid=
app_pid=
helper_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$helper_pid" ] && kill "$helper_pid" 2>/dev/null
    stop_xvfb
    wait 2>/dev/null
    scratch_done "$work"
}
trap 'exit_status=$?; cleanup' EXIT

# ended_within SECONDS: whether the program ended within that time; its status is then in
# $app_status and $app_pid is cleared.
ended_within() {
    local tries=$(($1 * 20))
    while ((tries-- > 0)); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid"
            app_status=$?
            app_pid=
            return 0
        fi
        sleep 0.05
    done
    return 1
}
