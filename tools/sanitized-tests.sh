#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole suite there, leak checking on. Any error stops
# the program that made it, so its test fails. The only suppressions are leaks
# inside system libraries, listed with their reasons in tools/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
root=$PWD
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake -S . -B build-asan -DHM_SANITIZE=ON -DHM_BUILD_TESTS=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
ctest --output-on-failure -j"$(nproc)"
