# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to the program through a real screen reader: Orca, with
# speech-dispatcher, on an X server of its own, where speech-dispatcher's one output module
# writes every text it is given to synthesise to a file, one text a line, instead of sounding it.
# What a test reads there is exactly what a blind user would hear.
#
#   source tests/orca-session.sh
#   orca_start PROGRAM [ARG...] || exit 1    the stack, then the program, its window focused
#   orca_mark                                later reads start after what was said so far
#   orca_key Return                          keys as typed on the keyboard (xdotool key)
#   orca_wait 'return' 5 || ...              waits for a line said since the mark; prints them
#   orca_quiet                               waits until Orca stops talking; prints the lines
#   orca_stop                                ends it all; orca_start sets an EXIT trap that does
#                                            it, unless the test has an EXIT trap of its own, and
#                                            does it itself when it fails, leaving no process
#
# Isolation. Orca refuses to start while `pgrep -u UID -x orca` finds another Orca of the same
# user anywhere on the machine, and `orca --replace` kills those. So the stack runs in a PID
# namespace of its own (where pgrep sees only our processes), as a throwaway user id that has no
# account on the machine (so no user's Orca, started later, sees ours; its account is bound over
# /etc/passwd in the namespace's own mounts only), with a private /dev/shm
# (speech-dispatcher's module names a semaphore there after its pid, which repeats from namespace
# to namespace). HOME, XDG_CONFIG_HOME, XDG_DATA_HOME (Orca's settings), XDG_CACHE_HOME and
# XDG_RUNTIME_DIR (the session bus, the accessibility bus and speech-dispatcher's socket) are in
# a scratch folder, and the X server is our own. This needs root, as the test machines run.
#
# Settings: Orca as a new user has it, speech on, but braille off and a high rate (user-settings.
# conf); speech-dispatcher as Debian ships it but for its output module (speech-dispatcher/).
# The logs of every part, Orca's debug log among them, are in $orca_work/logs, and orca_logs shows
# their ends (orca_start does on a failure); a failed test keeps the scratch folder (tests/outcome.sh).

orca_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$orca_here/../scripts/xvfb.sh"

orca_work=
orca_log=
orca_window=
orca_stack_pid=
orca_alive_fd=
orca_mark_at=0
# NAME=VALUE pairs for the program's environment, set before orca_start.
orca_app_env=(LC_ALL=C.UTF-8)

source "$orca_here/harness.sh"

# The number of complete lines in the speech log: a line is only read once its text is whole.
_orca_count() { [ -f "$orca_log" ] && tr -cd '\n' <"$orca_log" | wc -c || echo 0; }
# The complete lines said since the mark.
orca_spoken() {
    local count
    count=$(_orca_count)
    ((count > orca_mark_at)) && sed -n "$((orca_mark_at + 1)),${count}p" "$orca_log"
    return 0
}
orca_mark() { orca_mark_at=$(_orca_count); }
# What Orca said as it started, before the program did.
orca_greeting() { head -n "$(cat "$orca_work/greeting")" "$orca_log"; }

# orca_wait ERE [SECONDS]: waits (10 s unless told) until a line said since the mark matches the
# extended regular expression, case-insensitively; prints the lines said since the mark either way,
# and fails on the time-out, or at once when the stack has ended (the program too, with it).
orca_wait() {
    local pattern=$1 tries=$((${2:-10} * 20))
    while ((tries-- > 0)); do
        if orca_spoken | grep -qiE -- "$pattern"; then
            orca_spoken
            return 0
        fi
        if ! kill -0 "$orca_stack_pid" 2>/dev/null; then
            echo "orca: the session has ended: $(grep '^failed' "$orca_work/state")" >&2
            break
        fi
        sleep 0.05
    done
    orca_spoken
    return 1
}

# orca_quiet [SECONDS] [LIMIT]: waits until nothing more was said for SECONDS (0.8 unless told),
# at most LIMIT seconds (8), and prints the lines said since the mark. Fails when Orca was still
# talking at the limit.
orca_quiet() {
    local quiet=${1:-0.8} limit=${2:-8} last count since start
    start=$(date +%s.%N)
    last=$(_orca_count)
    since=$start
    while :; do
        sleep 0.05
        count=$(_orca_count)
        now=$(date +%s.%N)
        if ((count != last)); then
            last=$count
            since=$now
        elif awk -v a="$now" -v b="$since" -v q="$quiet" 'BEGIN { exit !(a - b >= q) }'; then
            orca_spoken
            return 0
        fi
        if awk -v a="$now" -v b="$start" -v l="$limit" 'BEGIN { exit !(a - b >= l) }'; then
            orca_spoken
            return 1
        fi
    done
}

# Input, as a user's keyboard and mouse give it (XTEST), to the focused program window.
# orca_key KEY...: xdotool key names, e.g. Return, Tab, shift+Tab, KP_Up.
orca_key() { xdotool key --delay 60 "$@"; }
orca_type() { xdotool type --delay 60 -- "$1"; }
# orca_click X Y [BUTTON]: a click at a point of the window's client area.
orca_click() { xdotool mousemove --window "$orca_window" --sync "$1" "$2" click "${3:-1}"; }
# orca_review WHAT: Orca's flat review commands of the desktop layout, on the keypad with Num Lock
# off (so the keypad keys are KP_Home and so on): previous-line (KP 7), current-line (KP 8),
# next-line (KP 9), previous-word (KP 4), current-word (KP 5), next-word (KP 6), previous-char
# (KP 1), current-char (KP 2), next-char (KP 3).
orca_review() {
    local key
    case $1 in
        previous-line) key=KP_Home ;;
        current-line) key=KP_Up ;;
        next-line) key=KP_Page_Up ;;
        previous-word) key=KP_Left ;;
        current-word) key=KP_Begin ;;
        next-word) key=KP_Right ;;
        previous-char) key=KP_End ;;
        current-char) key=KP_Down ;;
        next-char) key=KP_Page_Down ;;
        *) echo "orca_review: no such command: $1" >&2; return 2 ;;
    esac
    orca_key "$key"
}

orca_logs() {
    local file
    for file in "$orca_work"/state "$orca_work"/logs/*; do
        [ -s "$file" ] || continue
        echo "--- ${file#"$orca_work"/}"
        tail -n 15 "$file"
    done
}

# orca_start PROGRAM [ARG...]: starts the X server, the stack and the program, waits until Orca
# has said its greeting and the program's window is open, and gives that window the focus (there
# is no window manager to do it). Sets orca_window and orca_log, and the mark after the greeting.
orca_start() {
    local program uid tries
    [ -f "${1:-}" ] && [ -x "$1" ] || { echo "FAIL: no program at '${1:-}'"; return 1; }
    program=$(realpath "$1")
    shift
    needs_tools "Debian's xvfb, xdotool, dbus, orca, speech-dispatcher, util-linux and at-spi2-core" \
        Xvfb xdotool dbus-daemon dbus-send orca speech-dispatcher unshare setpriv \
        /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic
    # The scratch folder's owner.
    throwaway_user Orca || return 1
    uid=$throwaway_uid

    orca_work=$(mktemp -d)
    orca_log=$orca_work/spoken
    mkdir -p "$orca_work"/{home/.config,home/.local/share,home/.cache,runtime,tmp,logs}
    : >"$orca_log"
    chmod 700 "$orca_work/runtime"
    # The user's account exists only in the namespace: dbus-daemon wants one.
    mkdir "$orca_work/etc"
    { cat /etc/passwd; echo "orca-harness:x:$uid:$uid:Orca harness:$orca_work/home:/bin/sh"; } >"$orca_work/etc/passwd"
    { cat /etc/group; echo "orca-harness:x:$uid:"; } >"$orca_work/etc/group"
    mkfifo "$orca_work/alive"
    # The user runs copies of the program and of the stack's files: the originals may lie in a
    # folder only root can enter (a checkout in root's home).
    mkdir "$orca_work/bin"
    cp "$program" "$orca_work/bin/" && cp -r "$orca_here/orca" "$orca_work/stack" &&
        cp "$orca_here/atspi.py" "$orca_work/stack/" || {
        echo "FAIL: the program and the stack could not be copied for the Orca session"
        orca_stop
        return 1
    }
    # Each of the program's languages, named by its translation file, reaches the log as UTF-8.
    local ts language
    for ts in "$orca_here"/../translations/risistor_*.ts; do
        language=${ts##*/risistor_}
        language=${language%.ts}
        [ "$language" == en ] && continue
        language=$(tr '_A-Z' '-a-z' <<<"$language")
        echo "GenericLanguage \"$language\" \"$language\" \"utf-8\""
    done >>"$orca_work/stack/speech-dispatcher/modules/log.conf"
    program=$orca_work/bin/$(basename "$program")
    chown -R "$uid:$uid" "$orca_work"
    trap -p EXIT | grep -q . || trap 'exit_status=$?; orca_stop' EXIT

    # (Started without -auth, Xvfb takes local clients of any user, so ours too.)
    start_xvfb -screen 0 1280x1024x24 || { orca_stop; return 1; }
    # Our end of the FIFO that the stack watches to end with us (see orca/stack.sh): opened only
    # now, so that Xvfb does not hold it too.
    exec {orca_alive_fd}<>"$orca_work/alive"

    # The namespace's first process mounts the private /dev/shm and the account files, then
    # becomes the throwaway user with an environment of only what is ours (GSettings kept in
    # memory, so that no dconf service starts). It is killed when unshare ends (--kill-child,
    # which setpriv would clear with the change of user but for --pdeathsig keep), and with it
    # every process of the namespace.
    unshare --pid --fork --mount-proc --kill-child -- \
        sh -c 'mount -t tmpfs -o mode=1777,size=16m tmpfs /dev/shm &&
            mount --bind "$0/passwd" /etc/passwd && mount --bind "$0/group" /etc/group &&
            exec "$@"' "$orca_work/etc" \
        setpriv --reuid="$uid" --regid="$uid" --clear-groups --inh-caps=-all --pdeathsig keep -- \
        env -i PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 \
        HOME="$orca_work/home" XDG_CONFIG_HOME="$orca_work/home/.config" \
        XDG_DATA_HOME="$orca_work/home/.local/share" XDG_CACHE_HOME="$orca_work/home/.cache" \
        XDG_RUNTIME_DIR="$orca_work/runtime" TMPDIR="$orca_work/tmp" \
        GSETTINGS_BACKEND=memory \
        SPOKEN_LOG="$orca_log" \
        bash "$orca_work/stack/stack.sh" "$orca_work" env "${orca_app_env[@]}" "$program" "$@" \
        >"$orca_work/logs/stack.log" 2>&1 {orca_alive_fd}>&- &
    orca_stack_pid=$!

    # The stack gives up on each of its parts in time; this only guards against the stack itself.
    for ((tries = 1200; tries > 0; tries--)); do
        grep -q '^program$\|^failed' "$orca_work/state" 2>/dev/null && break
        kill -0 "$orca_stack_pid" 2>/dev/null || break
        sleep 0.05
    done
    if ! grep -q '^program$' "$orca_work/state" 2>/dev/null; then
        echo "FAIL: the Orca session did not start: $(grep '^failed' "$orca_work/state" 2>/dev/null || echo "the stack ended")"
        orca_logs
        orca_stop
        return 1
    fi
    orca_window=$(cat "$orca_work/window")
    orca_mark_at=$(cat "$orca_work/greeting")
    if ! xdotool windowfocus --sync "$orca_window" 2>"$orca_work/logs/focus.log"; then
        echo "FAIL: the program's window could not be focused"
        orca_logs
        orca_stop
        return 1
    fi
}

orca_stop() {
    if [ -n "$orca_stack_pid" ]; then
        # The end of the namespace's first process (unshare's one child) makes the kernel kill
        # every process left in the namespace; unshare then reaps it and ends. (unshare blocks
        # TERM and INT; killed itself, it would still take its child along, --kill-child.)
        local first=()
        kill -0 "$orca_stack_pid" 2>/dev/null &&
            read -ra first <"/proc/$orca_stack_pid/task/$orca_stack_pid/children" 2>/dev/null
        end_namespace "${first[0]:-}" "$orca_stack_pid"
        orca_stack_pid=
    fi
    [ -n "$orca_alive_fd" ] && exec {orca_alive_fd}>&-
    orca_alive_fd=
    stop_xvfb
    scratch_done "$orca_work"
    orca_work=
}
