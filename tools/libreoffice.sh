#!/usr/bin/env bash
# Installs LibreOffice Writer (headless) and runs a conversion with a private profile, so that
# runs at the same time do not share one.
# Usage: tools/libreoffice.sh FORMAT OUTDIR FILE...   e.g. tools/libreoffice.sh rtf /tmp/x a.fodt
#        tools/libreoffice.sh fixtures   remakes the committed RTF fixtures from their sources
set -euo pipefail
cd "$(dirname "$0")/.."
command -v soffice >/dev/null || tools/deps.sh libreoffice-writer-nogui

converter() { # format, output folder, files...
  local formato=$1 saida=$2
  shift 2
  local perfil
  perfil=$(mktemp -d /tmp/qrx-soffice-XXXXXX)
  trap 'rm -rf "$perfil"' RETURN
  mkdir -p "$saida"
  soffice -env:UserInstallation="file://$perfil" --headless --norestore \
    --convert-to "$formato" --outdir "$saida" "$@" >/dev/null
}

if [ "${1:-}" = fixtures ]; then
  converter rtf tests/fixtures/rtf tests/fixtures/rtf/*.fodt
  exit 0
fi
[ $# -ge 3 ] || { sed -n '2,5p' "$0"; exit 2; }
converter "$@"
