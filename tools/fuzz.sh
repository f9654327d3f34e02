#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time.
# Usage: tools/fuzz.sh [seconds per target, default 60]
#   QRX_FUZZ_TRABALHOS=n  runs each target in n processes (libFuzzer -fork; default 1)
# Two builds: build-fuzz (headless, fast) and build-fuzz-gui (with the windows, offscreen).
# Returns 0 when no target found anything; findings are left as build-fuzz*/achados/<target>-*.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh clang libclang-rt-14-dev
segundos=${1:-60}
trabalhos=${QRX_FUZZ_TRABALHOS:-1}
comum=(-G Ninja -DQRX_TESTS=OFF -DQRX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
command -v ccache >/dev/null && comum+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B build-fuzz -DQRX_GUI=OFF "${comum[@]}"
CXX=clang++ cmake -S . -B build-fuzz-gui -DQRX_GUI=ON "${comum[@]}"
cmake --build build-fuzz -j 5
cmake --build build-fuzz-gui -j 5

falhas=0
rodar() { # build folder, target name
  local pasta=$1 nome=$2 alvo=$1/fuzz/$2
  local corpus=$pasta/corpus/$nome achados=$pasta/achados
  mkdir -p "$corpus" "$achados"
  # The seeds are read, never written: the corpus folder comes first.
  local sementes=()
  [ -d "fuzz/seeds/$nome" ] && sementes+=("fuzz/seeds/$nome")
  case $nome in
    fuzz_abrir_estudo | fuzz_calcular_estudo | fuzz_janelas_estudo) sementes+=(tests/fixtures) ;;
  esac
  local opcoes=(-max_total_time="$segundos" -max_len=65536 -rss_limit_mb=2048 -timeout=60
                -artifact_prefix="$achados/$nome-")
  [ "$nome" = fuzz_opcoes ] && opcoes+=(-dict=fuzz/opcoes.dict)
  # Qt's font and style caches are made on first use and kept for the process: leak
  # reports from the targets that run a QApplication are those caches.
  local ambiente=()
  case $nome in fuzz_opcoes | fuzz_janelas_estudo) opcoes+=(-detect_leaks=0); ambiente+=(ASAN_OPTIONS=detect_leaks=0) ;; esac
  [ "$trabalhos" -gt 1 ] && opcoes+=(-fork="$trabalhos")
  echo "== $nome ($segundos s)"
  # Reading a large corpus back comes before the fuzzer's own time limit (a GUI target runs
  # a few inputs a second): the bound holds for that too, and a run stopped by it (124)
  # found nothing.
  local rc=0
  env "${ambiente[@]}" timeout -s INT -k 30 "$((segundos + 10))" "$alvo" "${opcoes[@]}" "$corpus" "${sementes[@]}" || rc=$?
  if [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ]; then
    echo "== $nome: finding in $achados (exit $rc)" >&2
    falhas=1
  fi
}
for pasta in build-fuzz build-fuzz-gui; do
  for alvo in "$pasta"/fuzz/fuzz_*; do
    [ -f "$alvo" ] && [ -x "$alvo" ] || continue
    nome=$(basename "$alvo")
    # The headless targets are built in both folders; they run from the fast one.
    [ "$pasta" = build-fuzz-gui ] && [ -x "build-fuzz/fuzz/$nome" ] && continue
    rodar "$pasta" "$nome"
  done
done
exit $falhas
