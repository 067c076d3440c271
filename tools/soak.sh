#!/usr/bin/env bash
# Plays the real lesson window in an Xvfb screen for the given number of
# seconds (an hour by default) and prints what it cost; see tests/soak/Soak.cpp.
#
#   tools/soak.sh [SECONDS] [WARM-UP SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
warmup=${2:-120}
tools/install-deps.sh test
cmake -S . -B build -DHM_BUILD_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target hm_soak
cd assets
exec ../tests/support/with_display.sh ../build/tests/soak/hm_soak \
  --seconds "$seconds" --warmup "$warmup" --report-every 300
