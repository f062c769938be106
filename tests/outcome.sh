# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program as a user would: how they end when they cannot run,
# and what they leave when they fail.
#
# A test that needs what the build does not (a tool, or root) and lacks it is skipped (CTest's
# status 77) in one line naming what is missing, so that a contributor can run the tiers their
# machine has; under CI=true, where the test command installed everything and runs as root, it
# fails instead.
#
#   needs_tools PACKAGES TOOL...   every TOOL is on the PATH (PACKAGES, in words, provide them)
#   needs_root WHY                 the test runs as root (WHY it needs root, in words)
#   missing WHAT                   skips, or fails under CI, saying WHAT is missing
#
# A session's scratch folder holds its logs and screenshots. A failed test keeps it, in the build
# tree when CTest runs it (RISISTOR_TEST_LOGS, a folder of the test's own), or where it is when run
# by hand, and says where; a test that passed removes it. RISISTOR_KEEP=1 keeps it either way.
#
#   trap 'exit_status=$?; ...' EXIT   how an EXIT trap that ends sessions starts, so that they
#                                     know how the test ended
#   scratch_done FOLDER               the folder at the end of its session: kept when a check has
#                                     failed ($failed) or the test is ending in failure
#                                     ($exit_status), removed otherwise

missing() {
    if [ "${CI:-}" == "true" ]; then
        echo "FAIL: $*"
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

needs_tools() {
    local packages=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing "$tool is missing ($packages provide these)"
    done
}

needs_root() {
    [ "$(id -u)" -eq 0 ] || missing "root is missing: $*"
}

# What a failed run kept is of no use once the test runs again.
if [ -n "${RISISTOR_TEST_LOGS:-}" ] && [ -z "${outcome_cleared:-}" ]; then
    rm -rf "$RISISTOR_TEST_LOGS"
    outcome_cleared=1
fi

exit_status=0
scratch_done() {
    local folder=$1 kept
    [ -n "$folder" ] && [ -d "$folder" ] || return 0
    if [ "${failed:-0}" -eq 0 ] && { [ "$exit_status" -eq 0 ] || [ "$exit_status" -eq 77 ]; } &&
        [ -z "${RISISTOR_KEEP:-}" ]; then
        rm -rf "$folder"
        return 0
    fi
    kept=$folder
    if [ -n "${RISISTOR_TEST_LOGS:-}" ]; then
        kept=$RISISTOR_TEST_LOGS/${folder##*/}
        mkdir -p "$RISISTOR_TEST_LOGS" && rm -rf "$kept" &&
            { mv "$folder" "$kept" 2>/dev/null || { cp -a "$folder" "$kept" 2>/dev/null; rm -rf "$folder"; }; } ||
            kept=$folder
    fi
    echo "logs and screenshots kept in $kept"
}
