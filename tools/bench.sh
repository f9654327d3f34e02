#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQRX_TESTS=OFF -DQRX_BENCH=ON
cmake --build build-bench
find build-bench/bench -type f -name 'bench_*' -perm -u+x | sort | while read -r b; do
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done
