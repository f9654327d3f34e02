#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -G Ninja
cmake --build build
if [ -x build/shell/quorimex ]; then
  exec build/shell/quorimex "$@"
fi
echo "The program's main window is not built yet: only the study model, its file and its tests are." >&2
exit 1
