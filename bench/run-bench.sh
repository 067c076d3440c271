#!/usr/bin/env bash
# Sets up, builds the benchmark in Release and runs it (under an Xvfb screen of
# its own when no display is set). Options go to hm-bench; --help lists them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHM_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target hm-bench
if [ -n "${DISPLAY:-}" ]; then
  exec build-bench/bench/hm-bench "$@"
fi
exec tests/support/with_display.sh build-bench/bench/hm-bench "$@"
