#!/usr/bin/env bash
# Sets up, builds and launches the calculator.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
if [ -x "$root/build/calculator/risistor" ]; then
    exec "$root/build/calculator/risistor" "$@"
fi
echo "The resistor component and its tests are built; the calculator window comes next."
