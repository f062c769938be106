# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the harnesses that run a session in a PID namespace of its own, some as a user of its
# own (tests/orca-session.sh and the Wayland sessions under tests/wayland/).
#
#   throwaway_user WHAT || return 1               sets throwaway_uid, or says why the WHAT harness
#                                                 cannot run and fails (skips without root)
#   install_program PROGRAM FOLDER OWNER || return 1   copies the program into FOLDER/bin and its
#                                                 Wayland module to where it looks for it from
#                                                 there, both owned by OWNER; fails without one
#   sanitizer_options FOLDER                      sets sanitizer_env to the sanitizers' options
#                                                 of this environment (NAME=VALUE), their
#                                                 suppression files copied into FOLDER
#   font_env                                      the fonts this environment names (tests/
#                                                 fonts-suite.conf, as NAME=VALUE), for the
#                                                 program started in a clean one
#   end_namespace FIRST UNSHARE                   ends a PID namespace: KILL to its first process
#                                                 FIRST ends every other, unshare (UNSHARE) reaps
#                                                 it and ends; waits for that, up to 5 s
#   launched NSENTER-PID || return 1              waits up to 10 s for the program that nsenter
#                                                 (NSENTER-PID) starts in a namespace: sets
#                                                 launched_pid (as this shell sees it) and
#                                                 launched_ns_pid (as the namespace does); fails
#                                                 when nsenter ends first
#   in_own_namespace "$0" "$@"                    at a test's start: runs the test again as the
#                                                 first process of a PID namespace of its own,
#                                                 whose end (the test's, or its parent's, even
#                                                 killed outright) ends every process it started

source "$(dirname "${BASH_SOURCE[0]}")/outcome.sh"

# The id is the first of systemd's range for transient users (61184-65519) that names no account
# or group here. Two harnesses may share it: each runs in a PID namespace of its own. Changing to
# it needs root.
throwaway_user() {
    needs_root "the $1 harness runs the session as a user of its own"
    for ((throwaway_uid = 61184; throwaway_uid <= 65519; throwaway_uid++)); do
        getent passwd "$throwaway_uid" >/dev/null || getent group "$throwaway_uid" >/dev/null || return 0
    done
    echo "FAIL: no free user id for the $1 harness"
    return 1
}

# The module lies below the lib folder beside the program's, at the same place in the build tree
# as installed (vcl/CMakeLists.txt; tests/package.sh checks that the install keeps it).
install_program() {
    local program=$1 folder=$2 owner=$3 module
    module=$(find "$(dirname "$program")/.." -maxdepth 4 -path '*/lib*/risistor/wayland-probe.so' -print -quit 2>/dev/null)
    [ -n "$module" ] || { echo "FAIL: no Wayland module for $program in a lib folder beside its own"; return 1; }
    module=$(realpath --relative-to="$(dirname "$program")" "$module")
    install -D -o "$owner" -m 755 "$program" "$folder/bin/${program##*/}" &&
        install -D -o "$owner" -m 644 "$(dirname "$program")/$module" "$folder/bin/$module"
}

sanitizer_options() {
    local folder=$1 name value
    sanitizer_env=()
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        value=${!name:-}
        [ -n "$value" ] || continue
        if [[ $value =~ (^|:)suppressions=([^:]*) ]]; then
            cp "${BASH_REMATCH[2]}" "$folder/$name.supp"
            value=${value/suppressions=${BASH_REMATCH[2]}/suppressions=$folder/$name.supp}
        fi
        sanitizer_env+=("$name=$value")
    done
}

font_env=()
for name in FONTCONFIG_PATH FONTCONFIG_FILE; do
    [ -z "${!name:-}" ] || font_env+=("$name=${!name}")
done

end_namespace() {
    local first=$1 unshare=$2
    [ -n "$first" ] && kill -KILL "$first" 2>/dev/null
    for _ in $(seq 100); do
        kill -0 "$unshare" 2>/dev/null || break
        sleep 0.05
    done
    # (Gone, or killed, it fails neither way: the caller may run under set -e.)
    kill -KILL "$unshare" 2>/dev/null || true
    wait "$unshare" 2>/dev/null || true
}

launched() {
    local nsenter=$1 tries
    for ((tries = 200; tries > 0; tries--)); do
        # (The file has no newline at its end, so read fails even as it reads.)
        launched_pid= launched_ns_pid=
        read -r launched_pid _ <"/proc/$nsenter/task/$nsenter/children" 2>/dev/null
        [ -n "$launched_pid" ] &&
            launched_ns_pid=$(awk '/^NSpid:/ { print $NF }' "/proc/$launched_pid/status" 2>/dev/null)
        [ -n "$launched_ns_pid" ] && return 0
        kill -0 "$nsenter" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

in_own_namespace() {
    [ $$ -eq 1 ] && return 0
    needs_root "$(basename "$1") runs in a PID namespace of its own"
    exec setpriv --pdeathsig KILL -- unshare --pid --fork --mount-proc --kill-child -- bash "$@"
}
