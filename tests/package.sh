#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop files there with the
# freedesktop.org validators; then builds the Debian package and checks its contents, its
# dependencies and that it would install (simulated: nothing is installed).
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

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack apt-get; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian's desktop-file-utils, appstream and dpkg-dev provide these)"; exit 1; }
done

id=org.risistor.Calculator
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install: $(cat "$work/install.log")"
expected=(
    bin/risistor
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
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
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation; do
        grep -q "\b$package\b" <<<"$depends" && ok || fail "package does not depend on $package: $depends"
    done
    if output=$(apt-get install --simulate -q "$deb" 2>&1); then ok; else fail "the package would not install: $output"; fi
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
