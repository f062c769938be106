#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears, through a real screen reader: Orca, whose speech is caught as it
# reaches the synthesiser (tests/orca-session.sh), after speech-dispatcher's symbol pre-processing
# at Orca's default punctuation level. The result after Enter, after a typed value, after typed
# colours and after the accessibility press action, each with its standard-value note; the
# confirmation of a band set by a click; the reason a typed value is refused; the result line in
# flat review, its unit said once; and no punctuation spelled out in any of it but the window's
# own captions, which flat review reads as they stand. Three sessions in a row, each from a fresh start.
#
#   orca.sh PROGRAM
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/orca-session.sh"
program=${1:-}

passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
# heard WHAT ERE [SECONDS]: that Orca says a line matching the pattern (case-insensitively) soon.
heard() {
    local said
    if said=$(orca_wait "$2" "${3:-8}"); then
        passed=$((passed + 1))
        echo "  $1: '$(grep -iE -m 1 -- "$2" <<<"$said")'"
    else
        fail "$1: Orca said nothing matching /$2/; it said: $(tr '\n' '|' <<<"$said")"
    fi
}

# Presses a button by its accessible name through AT-SPI, as an assistive tool's "press" does,
# on the session's own buses and as its user.
press() {
    local uid
    uid=$(stat -c %u "$orca_work")
    setpriv --reuid="$uid" --regid="$uid" --clear-groups env -i DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$orca_work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$orca_work/runtime/bus" \
        HOME="$orca_work/home" PYTHONPATH="$orca_work/stack" /usr/bin/python3 - "$1" <<'PRESS'
import sys
import pyatspi
from atspi import press, walk

for app in pyatspi.Registry.getDesktop(0):
    for node in walk(app) if app is not None else []:
        if node.name == sys.argv[1] and node.getRoleName() == "push button":
            press(node)
            sys.exit(0)
sys.exit(1)
PRESS
}

session() {
    orca_start "$program" || { failed=$((failed + 1)); return 1; }
    orca_wait 'calculate' 10 >/dev/null
    orca_quiet 1 >/dev/null

    # Enter at start presses Calculate; the result is spoken, the focus staying on the button.
    orca_mark
    orca_key Return
    heard "the result after Enter" '(^|[^0-9])0 ohms'

    # A click on the first digit's yellow swatch (row 4) is confirmed, its colour said as a word.
    orca_mark
    orca_click 96 $((224 + 32 * 4 + 17))
    heard "the band set by a click" 'first digit yellow'

    # A typed value: its bands in one line, then the result with its standard-value note.
    orca_mark
    orca_type 4k7
    orca_key Return
    heard "the bands of 4k7" 'yellow, violet, black, brown'
    heard "the result of 4k7 and its note" '4700 ohms,? a standard E6 value'

    # A resistance code that begins with its letter.
    orca_mark
    orca_type 0R47
    orca_key Return
    # (speech-dispatcher hands the synthesiser a decimal point with a space before it: "0 .47".)
    heard "0R47 as ohms" '(^|[^0-9])0 ?\.47 ohms'

    # Flat review, from the line of Calculate up to the result's: the result and its unit once.
    orca_quiet 0.5 >/dev/null
    orca_mark
    orca_review current-line
    orca_review previous-line
    local line
    if line=$(orca_wait 'ohm' 6 | grep -iE 'ohm' | tail -n 1); then
        if [ "$(grep -oiE 'ohm|Ω|omega' <<<"$line" | wc -l)" -eq 1 ]; then
            passed=$((passed + 1))
            echo "  the result line in flat review: '$line'"
        else
            fail "flat review says the unit more than once: '$line'"
        fi
    else
        fail "flat review did not reach the result line: $(orca_spoken | tr '\n' '|')"
    fi

    # Colours as read off a resistor: the bands set, then the result.
    orca_mark
    orca_type 'brown black black red gold'
    orca_key Return
    heard "the bands of typed colours" 'brown, black, black, red, gold'
    heard "the result of typed colours" '10000 ohms,? 5 percent,? a standard E6 value'

    # A value the bands cannot show: the reason, and nothing changes.
    orca_mark
    orca_type 4701
    orca_key Return
    heard "the reason 4701 is refused" '4701,? at most three significant digits'
    orca_key Escape

    # The press action, as an assistive tool uses the button; a value of no series is said with
    # the nearest standard one.
    orca_quiet 0.5 >/dev/null
    orca_mark
    orca_click 256 $((224 + 32 * 3 + 17))  # the third digit orange: 103 times 100
    press Calculate || fail "Calculate could not be pressed through AT-SPI"
    heard "the result after the press action, with the nearest standard value" \
        '10300 ohms,? 5 percent,? not a standard value,? nearest E24 10 kilohms'

    # Nothing the program made Orca say spelled out its punctuation.
    local spelled
    spelled=$(tail -n +"$(($(cat "$orca_work/greeting") + 1))" "$orca_log" |
        grep -iwE 'colon|semi|dash|em dash|en dash|left paren|right paren|question|bang' || true)
    if [ -z "$spelled" ]; then
        passed=$((passed + 1))
        echo "  no punctuation spelled out"
    else
        fail "punctuation spelled out: $(tr '\n' '|' <<<"$spelled")"
    fi

    orca_stop
    return 0
}

started=$(date +%s)
for run in 1 2 3; do
    echo "session $run"
    # A session that cannot start says why; the next would not start either.
    session || break
done
echo "$run session(s) in $(($(date +%s) - started)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
