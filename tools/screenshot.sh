#!/usr/bin/env bash
# Pictures of the program as a user sees it, without a display: the main window at start-up,
# then a new study made through File New (study type, enterprise data, saved at once) with its
# window, navigation tree and summary. Usage: tools/screenshot.sh [folder] (default shots/).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh xvfb xauth xdotool imagemagick
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target quorimex
destino="$(realpath -m "${1:-shots}")"
mkdir -p "$destino"
casa="$(mktemp -d)"
trap 'rm -rf "$casa"' EXIT
rm -f "$destino/estudo.qrx"

# A fresh home folder, so the options and recent files of the user are not touched.
HOME="$casa" XDG_CONFIG_HOME="$casa/.config" xvfb-run -a -s '-screen 0 1280x900x24' bash -c '
  set -e
  destino="$1"
  build/shell/quorimex & programa=$!
  sleep 4; import -window root "$destino/1-inicio.png"
  xdotool key Return; sleep 2                       # study type: Criar
  xdotool type "Fabrica Exemplo"; sleep 0.5         # enterprise name
  xdotool mousemove 656 387 click 1; sleep 0.5; xdotool type "10"; xdotool key Return; sleep 0.5
  xdotool mousemove 656 403 click 1; sleep 0.5; xdotool type "2"; xdotool key Return; sleep 0.5
  import -window root "$destino/2-dados-empreendimento.png"
  xdotool mousemove 805 553 click 1; sleep 2        # Aplicar
  xdotool key Return; sleep 2                       # save now? Sim
  xdotool type "$destino/estudo.qrx"; xdotool key Return; sleep 3
  import -window root "$destino/3-estudo.png"
  kill $programa
' _ "$destino"
echo "Pictures in $destino"
