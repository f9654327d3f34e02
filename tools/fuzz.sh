#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time.
# Usage: tools/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh clang libclang-rt-14-dev
segundos=${1:-60}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQRX_GUI=OFF -DQRX_TESTS=OFF -DQRX_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz
for alvo in build-fuzz/fuzz/fuzz_*; do
  [ -x "$alvo" ] || continue
  nome=$(basename "$alvo")
  mkdir -p "build-fuzz/corpus/$nome"
  sementes=()
  [ -d "fuzz/seeds/$nome" ] && sementes+=("fuzz/seeds/$nome")
  [ "$nome" = fuzz_abrir_estudo ] && sementes+=(tests/fixtures)
  "$alvo" -max_total_time="$segundos" -max_len=65536 -rss_limit_mb=2048 "build-fuzz/corpus/$nome" "${sementes[@]}"
done
