# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program natively on Wayland: sway on its headless backend.
# sway refuses to run as root, so the compositor, the program and every client of it run as a
# throwaway user id (tests/harness.sh) in a PID namespace of their own, with a scratch
# HOME and XDG_RUNTIME_DIR: the end of the namespace's first process ends them all, even when
# the test's shell is killed outright.
#
#   source tests/wayland/session.sh
#   wl_start [VIRTUAL-POINTER] || exit 1   sway with tests/wayland/sway.conf, and a keyboard
#                               (wtype) and a pointer (tests/wayland/virtual-pointer.c) on its
#                               seat; wl_stop ends it (an EXIT trap does, unless the caller has
#                               one of its own). From the test's own shell, not a subshell: the
#                               session ends with the shell that started it.
#   wl_pointer ARG...           runs the virtual pointer in the session
#   wl_as [NAME=VALUE...] COMMAND...   runs COMMAND in the session: as its user, in its
#                               namespace, with WAYLAND_DISPLAY and SWAYSOCK set
#   wl_launch PROGRAM [NAME=VALUE...]  starts a copy of the program there in the background, on
#                               Wayland; wl_app_pid is the process to wait for (nsenter, whose
#                               status is the program's), wl_app_ns_pid the program's pid as sway
#                               sees it, wl_app_host_pid as this shell does (to kill it)
#   wl_window                   waits until the program's window is mapped and focused; prints
#                               its app id, title and client area "X,Y WxH" (logical pixels)
#
# The sanitizers' options pass through to the program, their suppression file copied where the
# user can read it. The logs are in $wl_work/logs; a failed test keeps the scratch folder (tests/outcome.sh).

wl_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$wl_here/../harness.sh"

wl_work=
wl_uid=
wl_ns_pid=
wl_first=
wl_display=
wl_swaysock=
wl_app_pid=
wl_app_ns_pid=
wl_app_host_pid=
wl_app_log=
wl_enter=()
wl_launches=0

wl_start() {
    local pointer=${1:-} tries capabilities
    needs_tools "Debian's sway, grim, wtype, util-linux and python3" \
        sway swaymsg grim wtype unshare nsenter setpriv python3
    throwaway_user Wayland || return 1
    wl_uid=$throwaway_uid
    wl_work=$(mktemp -d)
    mkdir -p "$wl_work"/{home,runtime,bin,logs}
    chmod 700 "$wl_work/runtime"
    cp "$wl_here/sway.conf" "$wl_work/"
    [ -z "$pointer" ] || cp "$pointer" "$wl_work/bin/virtual-pointer" || return 1
    chown -R "$wl_uid:$wl_uid" "$wl_work"
    chmod 755 "$wl_work"
    trap -p EXIT | grep -q . || trap 'exit_status=$?; wl_stop' EXIT

    # The namespace's first process is a shell that waits on sway, so that sway's end ends the
    # session too. It gets KILL when unshare ends (--kill-child, kept across the change of user by
    # --pdeathsig keep), and unshare gets it when this shell ends.
    setpriv --pdeathsig KILL -- \
        unshare --pid --fork --mount-proc --kill-child -- \
        setpriv --reuid="$wl_uid" --regid="$wl_uid" --clear-groups --inh-caps=-all --pdeathsig keep -- \
        env -i PATH=/usr/bin:/bin HOME="$wl_work/home" XDG_RUNTIME_DIR="$wl_work/runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        bash -c 'sway -c "$1/sway.conf" >"$1/logs/sway.log" 2>&1 & wait $!' - "$wl_work" \
        >"$wl_work/logs/session.log" 2>&1 &
    wl_ns_pid=$!
    # Ready once both its sockets are there and it answers on the IPC one.
    for ((tries = 200; tries > 0; tries--)); do
        [ -z "$wl_first" ] && read -r wl_first _ <"/proc/$wl_ns_pid/task/$wl_ns_pid/children" 2>/dev/null
        wl_display=$(cd "$wl_work/runtime" && ls -d wayland-[0-9] 2>/dev/null | head -n 1)
        wl_swaysock=$(cd "$wl_work/runtime" && ls -d sway-ipc.*.sock 2>/dev/null | head -n 1)
        [ -n "$wl_first" ] && [ -n "$wl_display" ] && [ -n "$wl_swaysock" ] && _wl_enter &&
            wl_as swaymsg -t get_version >/dev/null 2>&1 && break
        kill -0 "$wl_ns_pid" 2>/dev/null || tries=0
        sleep 0.05
    done
    # (A session that ended leaves tries below zero: the loop counted it down once more.)
    if ((tries <= 0)); then
        echo "FAIL: sway did not start: $(tail -n 5 "$wl_work/logs/sway.log")"
        return 1
    fi
    # A seat with no device offers clients none, and a client binds one only once the first
    # appears, missing what that device sends at once; so the devices are there from the start,
    # as a desktop's are. (wtype's keyboard stays while it sleeps.)
    "${wl_enter[@]}" wtype -s 86400000 >"$wl_work/logs/keyboard.log" 2>&1 &
    disown
    capabilities=2
    if [ -n "$pointer" ]; then
        "${wl_enter[@]}" "$wl_work/bin/virtual-pointer" hold >"$wl_work/logs/pointer.log" 2>&1 &
        disown
        capabilities=3
    fi
    for ((tries = 100; tries > 0; tries--)); do
        wl_as swaymsg -t get_seats 2>/dev/null | grep -q "\"capabilities\": $capabilities," && return 0
        sleep 0.05
    done
    echo "FAIL: the seat did not get its devices: $(cat "$wl_work"/logs/{keyboard,pointer}.log 2>/dev/null)"
    return 1
}

wl_pointer() { wl_as "$wl_work/bin/virtual-pointer" "$@"; }

# The command line that runs what follows it in the session. (A command line, not a function,
# so that the program started in the background is nsenter itself, not a shell around it.)
_wl_enter() {
    # --root and --wd too: inside a chroot, --mount alone would land in the host's tree, where
    # sway's socket is not (util-linux#2144).
    wl_enter=(nsenter --target "$wl_first" --pid --mount --root --wd --
        setpriv --reuid="$wl_uid" --regid="$wl_uid" --clear-groups --inh-caps=-all --
        env -i PATH=/usr/bin:/bin HOME="$wl_work/home" XDG_RUNTIME_DIR="$wl_work/runtime"
        WAYLAND_DISPLAY="$wl_display" SWAYSOCK="$wl_work/runtime/$wl_swaysock")
}
wl_as() { "${wl_enter[@]}" "$@"; }

wl_launch() {
    local program=$1
    shift
    # A copy the user can run: the original may lie in a folder only root can enter.
    if [ ! -x "$wl_work/bin/${program##*/}" ]; then
        install_program "$program" "$wl_work" "$wl_uid" || return 1
    fi
    sanitizer_options "$wl_work/bin"
    wl_launches=$((wl_launches + 1))
    "${wl_enter[@]}" QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: \
        "${sanitizer_env[@]}" "${font_env[@]}" "$@" "$wl_work/bin/${program##*/}" \
        >"$wl_work/logs/program-$wl_launches.log" 2>&1 &
    wl_app_pid=$!
    wl_app_log=$wl_work/logs/program-$wl_launches.log
    # nsenter's child, in the namespace, is the program.
    if launched "$wl_app_pid"; then
        wl_app_host_pid=$launched_pid
        wl_app_ns_pid=$launched_ns_pid
        return 0
    fi
    echo "FAIL: the program did not start: $(cat "$wl_app_log")"
    return 1
}

wl_window() {
    local tries seen last=
    # Just mapped, a window can be reported for a moment as it was before the rules of
    # sway.conf applied: so only what is reported twice in a row counts.
    for ((tries = 200; tries > 0; tries--)); do
        if seen=$(wl_as swaymsg -t get_tree 2>/dev/null | python3 "$wl_here/window.py" "$wl_app_ns_pid"); then
            [ "$seen" == "$last" ] && { echo "$seen"; return 0; }
            last=$seen
        fi
        kill -0 "$wl_app_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}

wl_stop() {
    if [ -n "$wl_ns_pid" ]; then
        # The end of the namespace's first process makes the kernel kill every process left in
        # the namespace; unshare then reaps it and ends.
        end_namespace "$wl_first" "$wl_ns_pid"
        wl_ns_pid=
    fi
    scratch_done "$wl_work"
    wl_work=
}
