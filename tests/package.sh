#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks the desktop files there with the
# freedesktop.org validators; then builds the Debian package and checks its contents, its
# dependencies, what lintian says of it and that it would install (simulated: nothing is
# installed).
#
#   package.sh BUILD-DIR
set -uo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
ok() { passed=$((passed + 1)); }

source "$(dirname "${BASH_SOURCE[0]}")/outcome.sh"
needs_tools "Debian's desktop-file-utils, appstream, dpkg-dev, lintian, man-db, file and binutils" \
    desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack apt-get lintian man file readelf

id=org.risistor.Calculator
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 || fail "cmake --install: $(cat "$work/install.log")"
module=$(cd "$build" && ls -d lib/*/risistor/wayland-probe.so lib/risistor/wayland-probe.so 2>/dev/null | head -n 1)
binaries=(bin/risistor "$module")
expected=(
    "${binaries[@]}"
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/risistor.1.gz
    share/doc/risistor/copyright
    share/doc/risistor/changelog.gz
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] && ok || fail "not installed: $file"
done
for size in 16 48 256; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')" == "${size}x$size" ] && ok ||
        fail "$png is not $size pixels square"
done
grep -qx 'Name=Risistor calculator' "$prefix/share/applications/$id.desktop" && ok || fail "desktop entry lacks Name=Risistor calculator"
if output=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) && [ -z "$output" ]; then ok; else fail "desktop-file-validate: $output"; fi
if output=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1); then ok; else fail "appstreamcli validate: $output"; fi
# The manual page formats without a single warning from groff.
if output=$(man --warnings -l "$prefix/share/man/man1/risistor.1.gz" 2>&1 >/dev/null) && [ -z "$output" ]; then ok; else fail "man --warnings: $output"; fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$prefix/share/doc/risistor/copyright" && ok ||
    fail "the copyright file is not in Debian's machine-readable format"
# The program finds its Wayland module from its own folder, at the place it has in the build tree.
from_program() { realpath -m --relative-to="$1/$2" "$1/$3"; }
check_place=$(from_program "$build" calculator "$module")
[ -n "$module" ] && [ "$(from_program "$prefix" bin "$module")" == "$check_place" ] && ok ||
    fail "the Wayland module is not installed where the program looks for it ($check_place from its folder)"
for binary in "${binaries[@]}"; do
    file "$prefix/$binary" | grep -q ', stripped' && ok || fail "not stripped when installed: $(file "$prefix/$binary")"
done
# Stripped as Debian's dh_strip strips: without the compiler's .comment and the .note section.
unneeded() {
    local table
    table=$(readelf -SW "$1" 2>&1) || { echo "(none read: $table)"; return; }
    grep -oE ' \.(comment|note) ' <<<"$table" | tr -d ' ' | paste -sd ' '
}
for binary in "${binaries[@]}"; do
    sections=$(unneeded "$prefix/$binary")
    [ -z "$sections" ] && ok || fail "installed, $binary keeps these sections: $sections"
done

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" 2>&1 || fail "cpack: $(tail -20 "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    fail "no package built"
else
    contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
    for file in "${expected[@]}"; do
        grep -qx "./usr/$file" <<<"$contents" && ok || fail "package lacks /usr/$file"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libwayland-client0 fonts-liberation; do
        grep -q "\b$package\b" <<<"$depends" && ok || fail "package does not depend on $package: $depends"
    done
    recommends=$(dpkg-deb -f "$deb" Recommends)
    grep -q '\bqt6-wayland\b' <<<"$recommends" && ok || fail "package does not recommend qt6-wayland: $recommends"
    if output=$(apt-get install --simulate -q "$deb" 2>&1); then ok; else fail "the package would not install: $output"; fi
    size=$(dpkg-deb -f "$deb" Installed-Size)
    [ "$size" -lt 1024 ] && ok || fail "the package installs $size KiB, not less than 1 MiB"
    for binary in "${binaries[@]}"; do
        dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/$binary" >"$work/packaged"
        file "$work/packaged" | grep -q ', stripped' && ok || fail "not stripped in the package: $binary"
        sections=$(unneeded "$work/packaged")
        [ -z "$sections" ] && ok || fail "packaged, $binary keeps these sections: $sections"
    done
    # Lintian at every level that names a problem: error, warning, info, pedantic and experimental
    # (its classification tags, C:, only describe the package). A tag that had to be accepted
    # would be listed here, with its reason; none is.
    excepted=()  # excepted+=(TAG)  # the reason, in one line
    suppress=()
    ((${#excepted[@]})) && suppress=(--suppress-tags "$(IFS=,; echo "${excepted[*]}")")
    # No configuration file or override may hide a tag; lintian that cannot run fails the test.
    if report=$(lintian --no-cfg --no-override --pedantic --display-info --display-experimental \
            --fail-on none "${suppress[@]}" "$deb" 2>"$work/lintian.log"); then
        ok
        tags=$(grep -E '^[EWIPX]: ' <<<"$report")
        [ -z "$tags" ] && ok || fail "lintian: $tags"
    else
        fail "lintian did not run: $(cat "$work/lintian.log")"
    fi
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
