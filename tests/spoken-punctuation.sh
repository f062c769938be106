#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs speech-dispatcher as the Orca test does (our log module, the machine's own symbol
# pre-processing) in a folder of its own, with a voice for each of the program's languages, and
# has tests/spoken-punctuation.py speak every spoken text through it.
#
#   spoken-punctuation.sh SOURCE-TS TS-FILE...
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in speech-dispatcher spd-say; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian's speech-dispatcher provides it)"; exit 1; }
done
work=$(mktemp -d)
speechd=
trap '[ -n "$speechd" ] && kill "$speechd" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

config=$work/config
cp -r "$here/orca/speech-dispatcher" "$config"
if system=$(grep -E '^[[:space:]]*Symbols' /etc/speech-dispatcher/speechd.conf 2>/dev/null); then
    { grep -vE '^[[:space:]]*Symbols' "$here/orca/speech-dispatcher/speechd.conf"; echo "$system"; } >"$config/speechd.conf"
fi
# The log module takes every language the texts are in, so that none falls back to English's.
# A file's language is named as a speech client names it: risistor_pt_BR.ts is "pt-br".
for ts in "$@"; do
    code=$(basename "$ts" .ts | sed 's/^risistor_//; s/_/-/' | tr 'A-Z' 'a-z')
    echo "GenericLanguage \"$code\" \"$code\" \"utf-8\"" >>"$config/modules/log.conf"
done
export SPOKEN_LOG=$work/spoken.log
: >"$SPOKEN_LOG"
socket=$work/speechd.sock
export SPEECHD_ADDRESS="unix_socket:$socket"
# Its pid file in the folder too: the default one is the user's, and another run of this test
# (or the user's own speech-dispatcher) holding it would stop this one from starting.
speech-dispatcher --run-single --timeout 0 --config-dir "$config" --log-dir "$work" \
    --pid-file "$work/speechd.pid" --communication-method unix_socket --socket-path "$socket" \
    >"$work/speechd.out" 2>&1 &
speechd=$!
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    kill -0 "$speechd" 2>/dev/null || break
    sleep 0.1
done
[ -S "$socket" ] || { echo "FAIL: speech-dispatcher did not start: $(tail -n 3 "$work/speechd.out")"; exit 1; }
/usr/bin/python3 "$here/spoken-punctuation.py" "$SPOKEN_LOG" "$@"
