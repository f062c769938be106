#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A crash inside a library while Qt starts, as a bare Qt window meets it: xcb_connect, preloaded
# (tests/crash-preload.c), says a line and raises SIGSEGV, or aborts, or has the process sent
# SIGTERM, SIGINT or SIGHUP. The program's stderr holds what the bare window's does (the
# library's line, and what Qt said before, which the program held back), and it ends the same
# way: by the same signal, or, built with the sanitizers, with the sanitizer's report where the
# bare window has one.
#
#   crash-at-start.sh PROGRAM BARE-QT-WINDOW PRELOAD [sanitized]
set -uo pipefail
program=$(realpath "$1") bare=$(realpath "$2") preload=$(realpath "$3") sanitized=${4:-}
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lines a sanitizer writes of its own, told apart from the rest; the program's own folder,
# where Qt looks for plugins too, named alike for both.
own_lines() {
    grep -vE '^(==|    #|SUMMARY: |AddressSanitizer|UndefinedBehaviorSanitizer|$|\s*$)' "$1" | grep -v 'Hint: ' |
        sed "s|$(dirname "$2")/|PROGRAM-FOLDER/|g" | sort
}

# row NAME CRASH_WITH VARIABLE=VALUE...; with `under` set, the binary is started by that command.
under=
row() {
    local name=$1 with=$2
    shift 2
    local asan=()
    [ -n "$sanitized" ] && asan=(ASAN_OPTIONS=verify_asan_link_order=0)
    for which in program bare; do
        local binary=$program
        [ "$which" == bare ] && binary=$bare
        (cd "$work" && env -i PATH="$PATH" "${asan[@]}" CRASH_WITH="$with" XDG_RUNTIME_DIR="$work/runtime" "$@" \
            LD_PRELOAD="$preload" timeout 20 $under "$binary" </dev/null >/dev/null 2>"$work/$which.err")
        echo $? >"$work/$which.status"
    done
    local status bare_status
    status=$(cat "$work/program.status") bare_status=$(cat "$work/bare.status")
    if [ "$status" != "$bare_status" ] || { [ -z "$sanitized" ] && [ "$status" -lt 128 ]; }; then
        echo "FAIL: $name: status $status, a bare Qt window's $bare_status; it said: $(cat "$work/program.err")"
        failed=$((failed + 1))
    elif [ "$(own_lines "$work/program.err" "$program")" != "$(own_lines "$work/bare.err" "$bare")" ]; then
        echo "FAIL: $name: it said"
        sed 's/^/    /' "$work/program.err"
        echo "  where a bare Qt window said"
        sed 's/^/    /' "$work/bare.err"
        failed=$((failed + 1))
    elif [ -n "$sanitized" ] && grep -q 'AddressSanitizer' "$work/bare.err" && ! grep -q 'AddressSanitizer' "$work/program.err"; then
        echo "FAIL: $name: no sanitizer's report, where a bare Qt window has one: $(cat "$work/program.err")"
        failed=$((failed + 1))
    else
        echo "ok: $name: status $status, $(grep -c '' "$work/program.err") lines as a bare Qt window's"
        passed=$((passed + 1))
    fi
}

row "a crash on X11" segv DISPLAY=:5
row "a crash after Qt tried Wayland" segv "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=bogus DISPLAY=:5
row "an abort on X11" abort DISPLAY=:5
# Sent a signal that ends it, where Qt has said a few lines (the plugin loader's, asked for), and
# where it has said many, and with SIGHUP ignored, as nohup starts a program: it stays ignored.
row "a SIGTERM after Qt tried Wayland" term "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=bogus DISPLAY=:5 \
    "QT_LOGGING_RULES=qt.qpa.*=true"
row "a SIGINT after Qt tried Wayland" int "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=bogus DISPLAY=:5 \
    "QT_LOGGING_RULES=qt.qpa.*=true"
row "a SIGHUP with the plugin loader's account" hup DISPLAY=:5 QT_DEBUG_PLUGINS=1
under=nohup row "a SIGHUP under nohup" hup "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=bogus DISPLAY=:5
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
