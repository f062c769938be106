# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program natively on Wayland under mutter, GNOME's compositor,
# headless. mutter, PipeWire and a D-Bus session of their own run in a PID namespace of their own
# with a scratch HOME and XDG_RUNTIME_DIR: the end of the namespace's first process ends them all,
# even when the test's shell is killed outright. mutter runs as root: unlike sway, it allows it.
# tests/wayland/mutter/session.py drives it, through mutter's remote desktop and screencast
# interfaces: the input a person gives, and what the screen shows.
#
#   source tests/wayland/mutter/session.sh
#   mu_start || exit 1      mutter on a 1280x800 virtual monitor, with a keyboard and a pointer
#                           on its seat; mu_stop ends it (an EXIT trap does, unless the caller has
#                           one of its own). From the test's own shell, not a subshell.
#   mu_do COMMAND...        a command of session.py (tap, type, click, window); prints its answer
#                           and fails when it is an error or does not come within 20 s
#   mu_shot X,Y WxH >FILE   that screen area as PNG
#   mu_launch PROGRAM       starts a copy of the program there in the background, on Wayland;
#                           mu_app_pid is the process to wait for (nsenter, whose status is the
#                           program's), mu_app_host_pid the program as this shell sees it
#
# The sanitizers' options pass through to the program, their suppression files copied beside it.
# The logs are in $mu_work/logs (mutter.log has its debug output and the requests it got);
# a failed test keeps the scratch folder (tests/outcome.sh).

mu_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$mu_here/../../harness.sh"

mu_work=
mu_ns_pid=
mu_first=
mu_node=
mu_in=
mu_out=
mu_app_pid=
mu_app_host_pid=
mu_app_log=
mu_enter=()
mu_display=wayland-mutter

mu_start() {
    local answer end log
    needs_tools "Debian's mutter, pipewire, wireplumber, gstreamer1.0-pipewire, gstreamer1.0-tools, dbus, python3-gi and util-linux" \
        mutter pipewire wireplumber gst-launch-1.0 dbus-run-session unshare nsenter setpriv
    /usr/bin/python3 -c 'import gi' 2>/dev/null || missing "/usr/bin/python3 has no gi (Debian's python3-gi)"
    mu_work=$(mktemp -d)
    mkdir -p "$mu_work"/{home,runtime,bin,logs}
    chmod 700 "$mu_work/runtime"
    trap -p EXIT | grep -q . || trap 'exit_status=$?; mu_stop' EXIT

    # Commands go to session.py and answers come back through a FIFO each, which this shell holds
    # open both ways: so neither end ever blocks on opening, nor dies of a write to a closed pipe.
    mkfifo "$mu_work/in" "$mu_work/out"
    exec {mu_in}<>"$mu_work/in" {mu_out}<>"$mu_work/out"
    # The namespace's first process is dbus-run-session, which ends with session.py. It gets KILL
    # when unshare ends (--kill-child), and unshare when this shell ends.
    setpriv --pdeathsig KILL -- \
        unshare --pid --fork --mount-proc --kill-child -- \
        env -i PATH=/usr/bin:/bin HOME="$mu_work/home" XDG_RUNTIME_DIR="$mu_work/runtime" \
        WAYLAND_DISPLAY="$mu_display" \
        dbus-run-session -- /usr/bin/python3 "$mu_here/session.py" "$mu_work" \
        <"$mu_work/in" >"$mu_work/out" 2>"$mu_work/logs/session.log" &
    mu_ns_pid=$!
    # session.py bounds each of its waits, 20 s in all; this one stops sooner if it ends.
    answer=
    for ((end = SECONDS + 25; SECONDS < end; )); do
        read -r -t 0.2 -u "$mu_out" answer && break
        kill -0 "$mu_ns_pid" 2>/dev/null || break
    done
    read -r mu_first _ <"/proc/$mu_ns_pid/task/$mu_ns_pid/children" 2>/dev/null
    if [[ $answer != "ready "* ]] || [ -z "$mu_first" ]; then
        echo "FAIL: mutter did not start: ${answer:-no answer within 25 s}"
        for log in session mutter; do
            tail -n 4 "$mu_work/logs/$log.log" 2>/dev/null | sed "s/^/  $log: /"
        done
        return 1
    fi
    mu_node=${answer#ready }
    # --root and --wd too: inside a chroot, --mount alone would land in the host's tree.
    mu_enter=(nsenter --target "$mu_first" --pid --mount --root --wd --
        env -i PATH=/usr/bin:/bin HOME="$mu_work/home" XDG_RUNTIME_DIR="$mu_work/runtime"
        WAYLAND_DISPLAY="$mu_display")
}

mu_do() {
    local answer
    echo "$*" >&"$mu_in"
    if ! read -r -t 20 -u "$mu_out" answer; then
        echo "error: no answer to '$*' within 20 s"
        return 1
    fi
    echo "$answer"
    [[ $answer != error:* ]]
}

mu_shot() {
    local x=${1%,*} y=${1#*,} w=${2%x*} h=${2#*x}
    # A consumer that joins the stream gets the monitor's current picture first.
    "${mu_enter[@]}" timeout -k 1 10 gst-launch-1.0 -q pipewiresrc path="$mu_node" always-copy=true num-buffers=1 \
        ! videocrop left="$x" top="$y" right=$((1280 - x - w)) bottom=$((800 - y - h)) \
        ! videoconvert ! video/x-raw,format=RGB ! pngenc ! fdsink 2>>"$mu_work/logs/shots.log"
}

mu_launch() {
    local program=$1
    install_program "$program" "$mu_work" 0 || return 1
    sanitizer_options "$mu_work/bin"
    mu_app_log=$mu_work/logs/program.log
    "${mu_enter[@]}" QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: \
        "${sanitizer_env[@]}" "${font_env[@]}" "$mu_work/bin/${program##*/}" >"$mu_app_log" 2>&1 &
    mu_app_pid=$!
    # nsenter's child, in the namespace, is the program.
    if launched "$mu_app_pid"; then
        mu_app_host_pid=$launched_pid
        return 0
    fi
    echo "FAIL: the program did not start: $(cat "$mu_app_log")"
    return 1
}

mu_stop() {
    # (Its end, killed with the rest, is no news to report.)
    [ -n "$mu_app_pid" ] && disown "$mu_app_pid" 2>/dev/null
    if [ -n "$mu_ns_pid" ]; then
        # The end of the namespace's first process makes the kernel kill every process left in
        # it; unshare then reaps it and ends.
        end_namespace "$mu_first" "$mu_ns_pid"
        mu_ns_pid=
    fi
    [ -n "$mu_in" ] && exec {mu_in}>&- {mu_out}>&-
    mu_in= mu_out=
    scratch_done "$mu_work"
    mu_work=
}
