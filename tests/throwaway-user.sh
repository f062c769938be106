# Sourced by the harnesses that run a session as a user of its own, in a PID namespace of its own
# (tests/orca-session.sh, tests/wayland/session.sh).
#
#   session_tools PACKAGES TOOL... || return 1   fails, naming the missing tool and PACKAGES
#                                                 (which provide the tools), unless all are there
#   throwaway_user WHAT || return 1               sets throwaway_uid, or says why the WHAT harness
#                                                 cannot run and fails
#   install_program PROGRAM FOLDER OWNER || return 1   copies the program into FOLDER/bin and its
#                                                 Wayland module to where it looks for it from
#                                                 there, both owned by OWNER; fails without one

session_tools() {
    local packages=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing ($packages provide these)"; return 1; }
    done
}

# The id is the first of systemd's range for transient users (61184-65519) that names no account
# or group here. Two harnesses may share it: each runs in a PID namespace of its own. Changing to
# it needs root.
throwaway_user() {
    [ "$(id -u)" -eq 0 ] || { echo "FAIL: the $1 harness needs root, to run it as a user of its own"; return 1; }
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
