#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in each of its languages and in the C locale, as a real window on an X server with
# an accessibility bus of its own, used through AT-SPI (tests/languages.py): a swatch's name, a
# band's confirmation and the result, each in the language LANG names.
#
#   languages.sh PROGRAM LOCPATH
set -uo pipefail

program=$(realpath "$1")
export LOCPATH=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/outcome.sh"
needs_tools "Debian's xvfb, dbus, at-spi2-core and xdotool" Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher

source "$here/../scripts/xvfb.sh"
work=$(mktemp -d)
trap 'exit_status=$?; stop_xvfb; scratch_done "$work"' EXIT
start_xvfb -screen 0 1280x1024x24 || exit 1

# LANG, then what is heard: the first digit's yellow swatch, its band, its confirmation once
# pressed, and the result of the bands then set (yellow, black, black, black: 400) with its
# standard-value note.
languages=(
    "de_DE.UTF-8|erste Ziffer, gelb, 4|erste Ziffer|erste Ziffer gelb|400 Ohm, kein Normwert, nächstliegender E24-Wert 390 Ohm"
    "nl_NL.UTF-8|eerste cijfer, geel, 4|eerste cijfer|eerste cijfer geel|400 ohm, geen standaardwaarde, de dichtstbijzijnde in E24 is 390 ohm"
    "fr_FR.UTF-8|premier chiffre, jaune, 4|premier chiffre|premier chiffre jaune|400 ohms, valeur non normalisée, la plus proche en E24 est 390 ohms"
    "es_ES.UTF-8|primera cifra, amarillo, 4|primera cifra|primera cifra, amarillo|400 ohmios, no es un valor normalizado, el más próximo en E24 es 390 ohmios"
    "pt_BR.UTF-8|primeiro algarismo, amarelo, 4|primeiro algarismo|primeiro algarismo, amarelo|400 ohms, não é um valor padronizado, o mais próximo na série E24 é 390 ohms"
    "it_IT.UTF-8|prima cifra, giallo, 4|prima cifra|prima cifra, giallo|400 ohm, non è un valore normalizzato, il più vicino in E24 è 390 ohm"
    "pl_PL.UTF-8|pierwsza cyfra, żółty, 4|pierwsza cyfra|pierwsza cyfra, żółty|400 omów, nie jest to wartość znormalizowana, najbliższa w szeregu E24 to 390 omów"
    "ru_RU.UTF-8|первая цифра, жёлтый, 4|первая цифра|первая цифра, жёлтый|400 ом, нестандартный номинал, ближайший в ряду E24 равен 390 ом"
    "uk_UA.UTF-8|перша цифра, жовтий, 4|перша цифра|перша цифра, жовтий|400 омів, нестандартний номінал, найближчий у ряді E24 дорівнює 390 омів"
    "ja_JP.UTF-8|第1数字 黄色 4|第1数字|第1数字は黄色|400オーム 標準数ではありません E24系列で最も近い値は390オームです"
    "zh_CN.UTF-8|第一位有效数字，黄色，4|第一位有效数字|第一位有效数字为黄色|400欧姆，不是标称值，最接近的E24系列标称值为390欧姆"
    "C|first digit, yellow, 4|first digit|first digit yellow|400 ohms, not a standard value, nearest E24 390 ohms"
)
failed=0
for row in "${languages[@]}"; do
    IFS='|' read -r lang swatch band confirmation result <<<"$row"
    echo "$lang:"
    dbus-run-session -- bash -s "$program" "$here" "$work" "$lang" "$swatch" "$band" "$confirmation" "$result" \
        2>"$work/session.log" <<'SESSION' || failed=$((failed + 1))
set -uo pipefail
program=$1 here=$2 work=$3 lang=$4
source "$here/../scripts/xvfb.sh"  # for window_of
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" "$program" >"$work/program.log" 2>&1 &
app=$!
trap 'kill $app $launcher 2>/dev/null; wait 2>/dev/null' EXIT
window=$(window_of "$app")
[ -n "$window" ] || { echo "FAIL: the window did not open: $(cat "$work/program.log")"; exit 1; }
# (-B: it imports atspi.py from the source tree, which no test writes into.)
/usr/bin/python3 -B "$here/languages.py" risistor "${@:5}"
SESSION
done
[ "$failed" -eq 0 ]
