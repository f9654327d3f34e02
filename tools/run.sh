#!/usr/bin/env bash
# Builds the program, without its tests, in a build folder of its own (build-run/) and
# starts it with the given arguments. It needs a display; on a machine without one, run it
# under Xvfb: xvfb-run -a -s '-screen 0 1280x900x24' tools/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the program opens a window. Run it under Xvfb:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x900x24' tools/run.sh" >&2
  exit 1
fi
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-run -G Ninja -DQRX_TESTS=OFF "${lancador[@]}" >/dev/null
cmake --build build-run --target quorimex
exec build-run/shell/quorimex "$@"
