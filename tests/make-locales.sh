#!/usr/bin/env bash
# Compiles the locales the tests switch to into the folder given, for use through LOCPATH:
# no root needed, and the machine's own locales stay as they are.
set -euo pipefail
out=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$out"
localedef -i nl_NL -f UTF-8 "$out/nl_NL.UTF-8"
localedef -i de_DE -f UTF-8 "$out/de_DE.UTF-8"
localedef -i fr_FR -f UTF-8 "$out/fr_FR.UTF-8"
localedef -i "$here/locales/xx_SEP" -f UTF-8 "$out/xx_SEP.UTF-8"
localedef -i "$here/locales/xx_DOT" -f ISO-8859-1 "$out/xx_DOT.ISO-8859-1"
localedef -i "$here/locales/xx_DOT" -f UTF-8 "$out/xx_DOT.UTF-8"
