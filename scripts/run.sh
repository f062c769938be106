#!/usr/bin/env bash
# Sets up, builds and launches the calculator.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Only the program is built: the tests and benchmarks are the test command's.
"$root/scripts/setup.sh" "$root/build" --target risistor
exec "$root/build/calculator/risistor" "$@"
