#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the Debian packages named that are missing: apt-get, with sudo when not root.
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done
((${#missing[@]})) || exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install: these packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
    exit 1
fi
echo "install: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
