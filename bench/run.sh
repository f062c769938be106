#!/usr/bin/env bash
# Sets up, builds and measures start-up to the first painted frame and peak resident memory of
# the calculator against a minimal Qt Widgets window, under Xvfb, alternating the two.
#
#   bash bench/run.sh [RUNS]      (20 runs each unless told)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
"$root/scripts/install.sh" xvfb xauth libx11-dev
"$root/scripts/setup.sh" "$root/build"

source "$root/scripts/xvfb.sh"
start_xvfb -screen 0 1280x1024x24 -noreset
trap stop_xvfb EXIT

# Both windows open at 292,204. The calculator's known pixel is on the resistor's body
# (client 218,48), the floor's on its background (client 300,300).
"$root/build/bench/startup" "$runs" \
    "$root/build/calculator/risistor" 510 252 E0C947 \
    "$root/build/bench/floor" 592 504 EFEFEF
