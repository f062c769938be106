#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the locales the tests switch to into the folder given, for use through LOCPATH: those
# of the program's languages (named by the build) and the test's own. No root needed, and the
# machine's own locales stay as they are.
#
#   make-locales.sh FOLDER LOCALE...
set -euo pipefail
out=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$out"
for locale in "$@"; do
    localedef -i "$locale" -f UTF-8 "$out/$locale.UTF-8"
done
localedef -i "$here/locales/xx_SEP" -f UTF-8 "$out/xx_SEP.UTF-8"
localedef -i "$here/locales/xx_DOT" -f ISO-8859-1 "$out/xx_DOT.ISO-8859-1"
localedef -i "$here/locales/xx_DOT" -f UTF-8 "$out/xx_DOT.UTF-8"
