#!/usr/bin/env bash
# Sets up, builds and runs every test: the lesson logic, the widgets on Qt's
# offscreen platform, the real window under Xvfb, and the lesson built for the
# browser, in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
cmake -S . -B build -DHM_BUILD_TESTS=ON -DHM_BUILD_WEB_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)"
