# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tests/wayland-kwin.sh: KWin 5.27 on its virtual backend, headless, with a D-Bus
# session of its own, in a PID namespace of its own with a scratch HOME, XDG_RUNTIME_DIR and
# configuration: the end of the namespace's first process ends KWin and every client of it, even
# when the test's shell is killed outright. KWin runs as root, which it allows, so the program
# does too.
#
#   kw_start KWINRC-LINE... || exit 1   KWin with these lines in the [org.kde.kdecoration2] group
#                               of its kwinrc, and a fake pointer and keyboard on its seat;
#                               kw_stop ends it. From the test's own shell, not a subshell.
#   kw_as COMMAND...            runs COMMAND in the session, with WAYLAND_DISPLAY, the session
#                               bus, and KWIN_LOG (for tests/wayland/kwin/kwin.py) set
#   kw_launch PROGRAM           starts a copy of the program there in the background, on
#                               Wayland: kw_app_pid is the process to wait for (nsenter, whose
#                               status is the program's), kw_app_ns_pid the program's pid as KWin
#                               sees it, kw_app_host_pid as this shell does; its stderr is in
#                               $kw_app_log
#
# The sanitizers' options pass through to the program, their suppression files copied beside
# it. A failed test keeps the scratch folder (tests/outcome.sh).

kw_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$kw_here/../../harness.sh"

kw_work=
kw_ns_pid=
kw_first=
kw_app_pid=
kw_app_ns_pid=
kw_app_host_pid=
kw_app_log=
kw_enter=()
kw_launches=0

kw_start() {
    local tries why
    needs_tools "Debian's kwin-wayland, dbus, python3-dbus and util-linux" \
        kwin_wayland dbus-run-session unshare nsenter setpriv
    /usr/bin/python3 -c 'import dbus' 2>/dev/null || missing "/usr/bin/python3 has no dbus module (Debian's python3-dbus)"
    needs_root "the KWin harness runs in a PID namespace of its own"
    kw_work=$(mktemp -d)
    mkdir -p "$kw_work"/{home,config,runtime,bin,logs}
    chmod 700 "$kw_work/runtime"
    # Debian's binary carries a file capability (cap_sys_resource) that a container may refuse
    # to exec; a plain copy runs, and only under its own name.
    cp /usr/bin/kwin_wayland "$kw_work/bin/" || return 1
    {
        echo "[org.kde.kdecoration2]"
        printf '%s\n' "$@"
        # No animations: a window is drawn as it is at once.
        printf '[Compositing]\nAnimationSpeed=0\n'
    } >"$kw_work/config/kwinrc"
    printf '[KDE]\nAnimationDurationFactor=0\n' >"$kw_work/config/kdeglobals"
    # A bus of its own, at a known place in the scratch folder, that starts no services.
    cat >"$kw_work/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$kw_work/runtime/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
EOF
    trap -p EXIT | grep -q . || trap 'exit_status=$?; kw_stop' EXIT

    # The namespace's first process is a shell that waits on KWin, so that KWin's end ends the
    # session too. It gets KILL when unshare ends (--kill-child), and unshare when this shell ends.
    # The environment variables let any client take screenshots and use fake input devices.
    setpriv --pdeathsig KILL -- \
        unshare --pid --fork --mount-proc --kill-child -- \
        env -i PATH=/usr/bin:/bin HOME="$kw_work/home" XDG_RUNTIME_DIR="$kw_work/runtime" \
        XDG_CONFIG_HOME="$kw_work/config" XDG_CACHE_HOME="$kw_work/home/cache" \
        KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        bash -c 'dbus-run-session --config-file="$1/bus.conf" -- "$1/bin/kwin_wayland" --virtual \
                     --width 1280 --height 800 --socket kwin --no-lockscreen --no-global-shortcuts \
                     --no-kactivities >"$1/logs/kwin.log" 2>&1 & wait $!' - "$kw_work" \
        >"$kw_work/logs/session.log" 2>&1 &
    kw_ns_pid=$!
    for ((tries = 100; tries > 0; tries--)); do
        [ -z "$kw_first" ] && read -r kw_first _ 2>/dev/null <"/proc/$kw_ns_pid/task/$kw_ns_pid/children"
        [ -n "$kw_first" ] && [ -S "$kw_work/runtime/kwin" ] && [ -S "$kw_work/runtime/bus" ] && break
        kill -0 "$kw_ns_pid" 2>/dev/null || break
        sleep 0.1
    done
    # Ready once it takes screenshots: 30 s in all, however it fails.
    why=
    if ((tries <= 0)); then
        why="no Wayland socket and bus within 10 s"
    elif ! kill -0 "$kw_ns_pid" 2>/dev/null; then
        why="it ended"
    else
        _kw_enter
        kw_as timeout 20 /usr/bin/python3 "$kw_here/kwin.py" ready 15 >"$kw_work/logs/ready.log" 2>&1 ||
            why=$(cat "$kw_work/logs/ready.log")
        kill -0 "$kw_ns_pid" 2>/dev/null || why="it ended"
    fi
    if [ -n "$why" ]; then
        echo "FAIL: KWin did not start ($why): $(grep -v 'Failed to set fd limit' "$kw_work/logs/kwin.log" | tail -n 5)"
        return 1
    fi
    # KWin's seat offers no pointer until a device has one, and a client binds one only once it
    # appears, missing what comes at once: so the devices are there before the program starts.
    "${kw_enter[@]}" /usr/bin/python3 "$kw_here/kwin.py" input hold >"$kw_work/logs/input.log" 2>&1 &
    disown
    for ((tries = 50; tries > 0; tries--)); do
        grep -qs holding "$kw_work/logs/input.log" && return 0
        sleep 0.1
    done
    echo "FAIL: no fake input devices: $(cat "$kw_work/logs/input.log")"
    return 1
}

# The command line that runs what follows it in the session. (A command line, not a function,
# so that the program started in the background is nsenter itself, not a shell around it.)
_kw_enter() {
    # --root and --wd too: inside a chroot, --mount alone would land in the host's tree
    # (util-linux#2144).
    kw_enter=(nsenter --target "$kw_first" --pid --mount --root --wd --
        env -i PATH=/usr/bin:/bin HOME="$kw_work/home" XDG_RUNTIME_DIR="$kw_work/runtime"
        WAYLAND_DISPLAY=kwin DBUS_SESSION_BUS_ADDRESS="unix:path=$kw_work/runtime/bus"
        KWIN_LOG="$kw_work/logs/kwin.log")
}
kw_as() { "${kw_enter[@]}" "$@"; }

kw_launch() {
    local program=$1
    [ -x "$kw_work/bin/${program##*/}" ] || install_program "$program" "$kw_work" root || return 1
    sanitizer_options "$kw_work/bin"
    kw_launches=$((kw_launches + 1))
    kw_app_log=$kw_work/logs/program-$kw_launches.log
    "${kw_enter[@]}" QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: \
        "${sanitizer_env[@]}" "${font_env[@]}" "$kw_work/bin/${program##*/}" \
        >"$kw_work/logs/program-$kw_launches.out" 2>"$kw_app_log" &
    kw_app_pid=$!
    # nsenter's child, in the namespace, is the program.
    if launched "$kw_app_pid"; then
        kw_app_host_pid=$launched_pid
        kw_app_ns_pid=$launched_ns_pid
        return 0
    fi
    echo "FAIL: the program did not start: $(cat "$kw_app_log")"
    return 1
}

kw_stop() {
    if [ -n "$kw_ns_pid" ]; then
        # The end of the namespace's first process makes the kernel kill every process left in
        # it; unshare then reaps it and ends.
        end_namespace "$kw_first" "$kw_ns_pid"
        kw_ns_pid=
    fi
    kw_first=
    scratch_done "$kw_work"
    kw_work=
}
