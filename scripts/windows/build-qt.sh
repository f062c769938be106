#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt's qtbase for 64-bit Windows (x86_64-w64-mingw32) from Debian's own source
# package, with Debian's Qt as the host tools, and keeps the install in the user's cache, outside
# the checkout. A second run with the same options and toolchain file reuses it at once.
# Everything goes to stderr but the install prefix, the last line of stdout, so that
#
#   prefix=$(scripts/windows/build-qt.sh)
#
# is all a caller needs; configure the program with -DCMAKE_PREFIX_PATH="$prefix".
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain="$root/cmake/mingw-w64.cmake"
qt_version=6.4.2

# The prefix alone on stdout; the rest, apt-get's and the build's output too, on stderr.
exec 3>&1 1>&2

# Only what the program uses is built: Widgets and what it needs. OpenGL is switched off through
# its input, since FEATURE_opengl=OFF alone leaves dynamic GL on, which then fails to compile in
# the Windows platform plugin. pkg-config is off so that nothing of the Linux host's is found.
options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DINPUT_opengl=no
    -DFEATURE_pkg_config=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
)

# The cache folder is named by what decides its content, so that a change of options or of the
# toolchain file builds anew rather than reusing a Qt built another way.
hash=$( (printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/risistor"
prefix="$cache/qtbase-$qt_version-mingw-w64-$hash"
if [ -d "$prefix" ]; then
    echo "build-qt: reusing the Qt $qt_version built before in $prefix"
    echo "$prefix" >&3
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi

# The cross compilers and windres; Debian's Qt for the host tools (moc, rcc, uic and the CMake
# packages that describe them); CMake and Ninja; dpkg-dev, which apt-get source unpacks with.
"$root/scripts/install.sh" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev \
    qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils

# apt-get source needs a deb-src line; the machine may have deb lines only. Add one for the same
# mirror and release as the main archive's deb line.
if ! apt-get source --print-uris -q qt6-base >/dev/null 2>&1; then
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(awk -v suite="$codename" '
        function stanza_end() {
            if (!found && types ~ /(^| )deb( |$)/ && suites ~ "(^| )" suite "( |$)" && uris != "") { print uris; found = 1 }
            types = suites = uris = ""
        }
        FNR == 1 || /^[ \t]*$/ { stanza_end() }
        /^Types:/ { types = $0 } /^Suites:/ { suites = $0 } /^URIs:/ { uris = $2 }
        END { stanza_end() }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
        mirror=$(awk -v suite="$codename" '$1 == "deb" && $3 == suite { print $2; exit }' /etc/apt/sources.list)
    fi
    mirror=${mirror:-http://deb.debian.org/debian}
    echo "build-qt: adding deb-src for $mirror $codename main"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$mirror" "$codename" | "${as_root[@]}" tee /etc/apt/sources.list.d/risistor-deb-src.sources >/dev/null
    "${as_root[@]}" apt-get update -q
fi

# The source, the build and the install before it is complete all live in folders of their
# own, removed however the run ends. The install is staged beside the cache, on the same file
# system, so that moving it into place is one rename: an interrupted run leaves no half cache.
work=
staging=
cleanup() {
    rm -rf "$work" "$staging"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$cache"
work=$(mktemp -d "${TMPDIR:-/tmp}/risistor-qt.XXXXXX")
staging=$(mktemp -d "$cache/.staging.XXXXXX")

(cd "$work" && apt-get source -q qt6-base)
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
found_version=$(sed -n 's/^set(QT_REPO_MODULE_VERSION "\([^"]*\)").*/\1/p' "$source_dir/.cmake.conf")
if [ "$found_version" != "$qt_version" ]; then
    echo "build-qt: the source package holds Qt $found_version, not $qt_version" >&2
    exit 1
fi

start=$SECONDS
cmake -S "$source_dir" -B "$work/build" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build "$work/build" --parallel "$(nproc)"
DESTDIR="$staging" cmake --install "$work/build"
took=$((SECONDS - start))

mv -T "$staging$prefix" "$prefix"
echo "build-qt: Qt $qt_version built for Windows in $((took / 60)) min $((took % 60)) s on $(nproc) cores (configure, build and install)"
echo "$prefix" >&3
