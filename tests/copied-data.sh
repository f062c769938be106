#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program keeps no copy of Qt's data: where an executable's code reaches a library's variable
# directly, the linker copies the variable into the executable (a copy relocation), and Qt, which
# reaches its own data directly, never sees that copy; qApp read there stays null. It happens when
# code is generated for a position-independent executable (-fPIE) instead of -fPIC, as a link
# with link-time optimisation generates it unless told otherwise.
#
#   copied-data.sh PROGRAM...
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/outcome.sh"
needs_tools "Debian's binutils" readelf
failed=0
for program in "$@"; do
    copies=$(readelf -rW "$program" | awk '$3 ~ /_COPY$/ { print $5 }')
    if [ -n "$copies" ]; then
        echo "FAIL: $(basename "$program") copies library data: $(tr '\n' ' ' <<<"$copies")"
        failed=$((failed + 1))
    fi
done
echo "$(($# - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
