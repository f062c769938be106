#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations check catches a text nobody translated, in each language: in a copy of the
# sources, one new text is planted, and the check of each language's file alone must fail and
# name it.
#
#   translations-planted.sh LUPDATE SOURCE-FOLDER TS-FILE... -- LUPDATE-OPTION...
set -uo pipefail

lupdate=$1
source_dir=$(realpath "$2")
shift 2
ts_files=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    ts_files+=("$(realpath "$1")")
    shift
done
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for folder in vcl resistor calculator; do
    cp -r "$source_dir/$folder" "$work/$folder"
done
cat >>"$work/calculator/describe.cpp" <<'PLANTED'

[[maybe_unused]] static const char *planted = QT_TRANSLATE_NOOP("planted", "a text nobody translated");
PLANTED
mapfile -t sources < <(find "$work/vcl" "$work/resistor" "$work/calculator" -name '*.cpp' -o -name '*.h')
passed=0
failed=0
for ts in "${ts_files[@]}"; do
    name=$(basename "$ts")
    if output=$(python3 "$here/translations.py" "$lupdate" "$ts" -- "$@" "${sources[@]}" 2>&1); then
        echo "FAIL: $name passes with a text nobody translated"
        failed=$((failed + 1))
    elif grep -q "planted: 'a text nobody translated': not translated" <<<"$output"; then
        passed=$((passed + 1))
    else
        echo "FAIL: $name fails otherwise: $(tail -n 3 <<<"$output")"
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
