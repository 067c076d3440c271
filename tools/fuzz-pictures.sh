#!/usr/bin/env bash
# Fuzzes the picture loader for the given number of seconds (60 by default):
# builds the fuzzer with clang in build-fuzz/, writes the seed corpus and runs
# libFuzzer on it with the loader's cost pinned down. The corpus it grows stays
# in build-fuzz/corpus for the next run. A crash, a leak, a hang or an input
# that asks for too much memory stops the run and is written to
# build-fuzz/artifacts/; it belongs in fuzz/cases/ once mended.
#
#   tools/fuzz-pictures.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/install-deps.sh test
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DHM_FUZZ=ON -DHM_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target hm_fuzz_picture
cd build-fuzz
mkdir -p corpus artifacts
# Inputs up to 64 KB; one allocation over 8 MB is a failure, so is an input
# that runs a second (a hang); any over a second is reported slow. The fuzzer
# itself prints the slowest input and the most heap an input added.
./fuzz/hm_fuzz_picture corpus fuzz/seed \
  -max_len=65535 -malloc_limit_mb=8 -rss_limit_mb=2048 -timeout=1 -report_slow_units=1 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=artifacts/ 2>&1 |
  grep -v -E '^#[0-9]+\s+(NEW|REDUCE)' 
