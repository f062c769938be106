#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A language added as a maintainer adds one: its translation file and its lines in the desktop
# entry and the AppStream metadata, and nothing else. In a copy of the source tree, Esperanto is
# added so (its texts copied from German's); the build then compiles its translation into the
# program, and the checks of finished translations and of the listed languages take it in. The
# same copy without its desktop lines fails the listing check.
#
#   new-language.sh SOURCE-FOLDER
set -uo pipefail

source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
ok() { passed=$((passed + 1)); }

tree=$work/tree
mkdir "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf - || { echo "FAIL: no copy of the tree"; exit 1; }
sed 's/<TS version="2.1" language="de_DE">/<TS version="2.1" language="eo">/' \
    "$tree/translations/risistor_de.ts" >"$tree/translations/risistor_eo.ts"
grep -q 'language="eo"' "$tree/translations/risistor_eo.ts" || { echo "FAIL: the German file names no de_DE"; exit 1; }
desktop=$tree/data/org.risistor.Calculator.desktop
metainfo=$tree/data/org.risistor.Calculator.metainfo.xml
cp "$desktop" "$work/desktop-before"
# After each German line, its Esperanto twin.
sed -i -E 's/^(Name|GenericName|Comment|Keywords)\[de\]=(.*)$/&\n\1[eo]=\2/' "$desktop"
sed -i -E 's/^( *)<(name|summary) xml:lang="de">(.*)$/&\n\1<\2 xml:lang="eo">\3/; s/^( *)<p xml:lang="de">$/\1<p xml:lang="eo">eo<\/p>\n&/' "$metainfo"

build=$tree/build
if ! cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1; then
    echo "FAIL: the copy does not configure: $(tail -n 20 "$work/configure.log")"
    exit 1
fi
# The languages there were, and Esperanto, in the order of their files' names.
wanted=$(cd "$tree/translations" && ls risistor_*.ts | sed 's/^risistor_\(.*\)\.ts$/\1/' | grep -vx en | LC_ALL=C sort | paste -sd';')
grep -qx "RISISTOR_LANGUAGES:INTERNAL=$wanted" "$build/CMakeCache.txt" && [[ ";$wanted;" == *";eo;"* ]] && ok ||
    fail "the build's languages: $(grep '^RISISTOR_LANGUAGES' "$build/CMakeCache.txt")"
if cmake --build "$build" --target calculator_translations >"$work/build.log" 2>&1; then
    [ -s "$build/translations/risistor_eo.qm" ] && ok || fail "no risistor_eo.qm built"
    grep -rqs --include='*.qrc' 'risistor_eo.qm' "$build" && ok || fail "risistor_eo.qm is not among the program's resources"
else
    fail "the translations do not build: $(tail -n 20 "$work/build.log")"
fi
if ctest --test-dir "$build" -R '^(translations_complete|languages_listed)$' >"$work/checks.log" 2>&1 &&
        grep -q '100% tests passed, 0 tests failed out of 2' "$work/checks.log"; then
    ok
else
    fail "the checks with Esperanto added: $(tail -n 20 "$work/checks.log")"
fi
cp "$work/desktop-before" "$desktop"
if ctest --test-dir "$build" -R '^languages_listed$' --output-on-failure >"$work/unlisted.log" 2>&1; then
    fail "the listing check passes without Esperanto's desktop lines"
else
    grep -q 'no Name\[eo\]' "$work/unlisted.log" && ok || fail "the listing check failed otherwise: $(tail -n 5 "$work/unlisted.log")"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
