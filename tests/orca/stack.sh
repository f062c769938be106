#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop session that tests/orca-session.sh starts, run inside the PID namespace it makes,
# as the throwaway user it picks: a session bus, the accessibility bus, speech-dispatcher, Orca,
# then the program. The whole stack ends with this script (it is the namespace's first process),
# so nothing of it can outlive the test.
#
#   stack.sh WORK PROGRAM [ARG...]      with HOME, XDG_RUNTIME_DIR, DISPLAY, SPOKEN_LOG set
#
# It ends, and the whole stack with it, when the harness's shell does. It leaves in WORK: "state" (one word a line as each stage is reached, "failed: WHY" on a
# failure), "greeting" (how many lines of the speech log Orca said before the program started),
# "window" (the program's X window id) and the logs of each part under logs/.
set -uo pipefail

work=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
logs=$work/logs
state() { echo "$*" >>"$work/state"; }
die() {
    state "failed: $*"
    exit 1
}
# The name of each part started in the background, by its pid.
declare -A part
# until_true TENTHS COMMAND...: runs COMMAND every 0.1 s until it succeeds, for at most TENTHS.
until_true() {
    local tries=$1
    shift
    while ((tries-- > 0)); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# The harness holds WORK/alive, a FIFO, open for writing: this reads it to its end, which comes
# when the harness's shell ends, however it ends (killed outright too).
cat "$work/alive" >/dev/null &
part[$!]="the harness's shell"

# The session bus at the place a desktop's (systemd's) would be, in our own runtime folder.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
    >"$logs/dbus.log" 2>&1 &
part[$!]=dbus-daemon
until_true 50 dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId >/dev/null || die "the session bus did not start"
state bus

# The accessibility bus; it names itself on the session bus and on the X root window. Asked for
# by its name before it has taken it, the session bus would start a second launcher, and one of
# the two would end: so the first question only asks whether the name is taken.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/at-spi.log" 2>&1 &
part[$!]=at-spi-bus-launcher
a11y_named() {
    dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
until_true 50 a11y_named && dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || die "the accessibility bus did not start"
state a11y

# speech-dispatcher with our configuration and its one module, which writes to $SPOKEN_LOG.
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
export SPEECHD_ADDRESS="unix_socket:$socket"
mkdir -p "$(dirname "$socket")"
# Its configuration is ours, but for the symbol pre-processing, which is the machine's own, as a
# user's speech-dispatcher has it.
config=$work/speech-dispatcher
cp -r "$here/speech-dispatcher" "$config"
if system=$(grep -E '^[[:space:]]*Symbols' /etc/speech-dispatcher/speechd.conf 2>/dev/null); then
    { grep -vE '^[[:space:]]*Symbols' "$here/speech-dispatcher/speechd.conf"; echo "$system"; } >"$config/speechd.conf"
fi
speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
    --log-dir "$logs" --communication-method unix_socket --socket-path "$socket" \
    >"$logs/speech-dispatcher.out" 2>&1 &
part[$!]=speech-dispatcher
until_true 50 test -S "$socket" || die "speech-dispatcher did not start: $(tail -n 3 "$logs/speech-dispatcher.out")"
state speech

# Orca, with the settings of a new user who has turned braille off and the rate up.
mkdir -p "$XDG_DATA_HOME/orca"
cp "$here/user-settings.conf" "$XDG_DATA_HOME/orca/user-settings.conf"
# Its debug log costs little here and tells what it meant to say, and why.
orca --debug-file "$logs/orca-debug.log" >"$logs/orca.log" 2>&1 &
orca=$!
part[$orca]=orca
# The first thing Orca says is its greeting, once it listens to the accessibility bus.
until_true 150 test -s "$SPOKEN_LOG" || die "Orca said nothing within 15 s: $(tail -n 3 "$logs/orca.log")"
kill -0 "$orca" 2>/dev/null || die "Orca ended: $(tail -n 3 "$logs/orca.log")"
# The greeting is whole once the log has not grown for 0.3 s; what the log holds then is told
# apart from what the program makes Orca say.
size=-1
for _ in $(seq 30); do
    [ "$(stat -c %s "$SPOKEN_LOG")" == "$size" ] && break
    size=$(stat -c %s "$SPOKEN_LOG")
    sleep 0.3
done
tr -cd '\n' <"$SPOKEN_LOG" | wc -c >"$work/greeting"
state orca

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" >"$logs/program.log" 2>&1 &
app=$!
part[$app]="the program"
# Its _NET_WM_PID is its pid in this namespace, so the window is found here, not outside.
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
[ -n "$window" ] || die "the window did not open: $(tail -n 3 "$logs/program.log")"
echo "$window" >"$work/window"
state program

# Until the harness stops us, or a part of the stack ends by itself.
wait -n -p ended
status=$?
die "${part[$ended]:-a part of the stack} ended by itself, with status $status"
