#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja -DQRX_TESTS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
