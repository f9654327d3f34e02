#!/usr/bin/env bash
# Draws the toolbar strips and icons of the program (ImageMagick). Run it after changing a
# picture; the PNG files it writes are the ones in recursos.qrc.
set -euo pipefail
cd "$(dirname "$0")"
f() { # name, then draw primitives on a 16x16 transparent tile
  local nome=$1; shift
  convert -size 16x16 xc:none -strokewidth 1 "$@" "tile_$nome.png"
}
# Padrão (toolbar 131)
f novo     -fill white -stroke '#404040' -draw 'polygon 3,1 10,1 13,4 13,14 3,14' -fill '#c0c0c0' -draw 'polygon 10,1 10,4 13,4'
f abrir    -fill '#e8c040' -stroke '#806010' -draw 'polygon 1,4 6,4 7,5 14,5 14,14 1,14' -fill '#f8e080' -draw 'polygon 3,8 15,8 13,14 1,14'
f salvar   -fill '#3050a0' -stroke '#102040' -draw 'rectangle 1,1 14,14' -fill white -stroke none -draw 'rectangle 4,2 11,7' -fill '#c0c0c0' -draw 'rectangle 4,10 11,14'
f localizar -fill none -stroke '#202020' -strokewidth 2 -draw 'circle 6,6 6,10' -draw 'line 9,9 14,14'
f desfazer -fill none -stroke '#2040c0' -strokewidth 2 -draw 'arc 3,4 13,14 180,360' -fill '#2040c0' -stroke none -draw 'polygon 0,9 6,9 3,5'
f recortar -fill none -stroke '#202020' -draw 'line 4,1 11,11' -draw 'line 11,1 4,11' -draw 'circle 4,13 4,15' -draw 'circle 11,13 11,15'
f copiar   -fill white -stroke '#404040' -draw 'rectangle 1,1 9,10' -draw 'rectangle 6,5 14,14'
f colar    -fill '#b08040' -stroke '#604020' -draw 'rectangle 2,2 12,14' -fill white -draw 'rectangle 6,6 14,15' -fill '#808080' -draw 'rectangle 5,1 9,3'
f visualizar -fill white -stroke '#404040' -draw 'rectangle 2,1 11,14' -fill none -stroke '#202020' -strokewidth 2 -draw 'circle 10,9 10,12' -draw 'line 12,12 15,15'
f imprimir -fill white -stroke '#404040' -draw 'rectangle 4,1 11,6' -fill '#a0a0a0' -draw 'rectangle 1,6 14,12' -fill white -draw 'rectangle 4,10 11,15'
# Edição (toolbar 198)
f parametros -fill '#f0f0f0' -stroke '#404040' -draw 'rectangle 1,2 14,13' -stroke '#2060c0' -draw 'line 3,5 12,5' -draw 'line 3,8 12,8' -draw 'line 3,11 9,11'
f cenario  -fill '#60a060' -stroke '#205020' -draw 'polygon 1,14 5,6 8,10 11,3 15,14'
f benfparam -fill '#c04040' -stroke '#602020' -draw 'polygon 2,8 8,2 14,8' -fill '#e0c0a0' -draw 'rectangle 4,8 12,14'
f existentes -fill '#e0c0a0' -stroke '#604020' -draw 'rectangle 2,6 7,14' -draw 'rectangle 9,3 14,14'
f reedicao -fill '#ffd700' -stroke '#806000' -draw 'circle 8,8 8,14' -fill '#806000' -stroke none -draw 'rectangle 7,4 9,12'
f deprcontabil -fill none -stroke '#c02020' -strokewidth 2 -draw 'line 1,3 14,13' -stroke '#404040' -strokewidth 1 -draw 'line 1,14 15,14'
f deprfisica -fill '#808080' -stroke '#303030' -draw 'circle 8,8 8,13' -fill white -draw 'circle 8,8 8,10'
# Ferramentas (toolbar 188)
f calcular -fill '#d0d0d0' -stroke '#404040' -draw 'rectangle 2,1 13,14' -fill '#80c080' -draw 'rectangle 4,3 11,5' -fill '#404040' -stroke none -draw 'rectangle 4,8 5,9' -draw 'rectangle 7,8 8,9' -draw 'rectangle 10,8 11,9' -draw 'rectangle 4,11 5,12' -draw 'rectangle 7,11 8,12' -draw 'rectangle 10,11 11,12'
f estatisticas -fill '#4080c0' -stroke '#204060' -draw 'rectangle 1,9 4,14' -draw 'rectangle 6,5 9,14' -draw 'rectangle 11,2 14,14'
f empreendimento -fill '#a0a0c0' -stroke '#303050' -draw 'polygon 1,14 1,6 5,9 5,6 9,9 9,2 14,2 14,14'
f fluxo    -fill none -stroke '#208020' -strokewidth 2 -draw 'line 1,12 5,7' -draw 'line 5,7 9,10' -draw 'line 9,10 14,3'
f receitas -fill '#30a030' -stroke '#105010' -draw 'circle 8,8 8,14' -fill white -stroke none -draw 'rectangle 7,4 9,12' -draw 'rectangle 5,6 11,7' -draw 'rectangle 5,10 11,11'
f custototal -fill '#c03030' -stroke '#501010' -draw 'circle 8,8 8,14' -fill white -stroke none -draw 'rectangle 4,7 12,9'
# Opções (toolbar 265)
f ajudacontexto -fill white -stroke '#202020' -draw 'polygon 1,1 1,12 4,9 6,14 8,13 6,8 10,8' -fill '#2040c0' -stroke none -draw 'circle 12,5 12,8'
f datahora -fill white -stroke '#404040' -draw 'circle 8,8 8,15' -stroke '#202020' -draw 'line 8,8 8,3' -draw 'line 8,8 12,8'
f calculadora -fill '#c0c0c0' -stroke '#404040' -draw 'rectangle 3,1 12,14' -fill '#404040' -stroke none -draw 'rectangle 5,6 6,7' -draw 'rectangle 9,6 10,7' -draw 'rectangle 5,10 6,11' -draw 'rectangle 9,10 10,11' -fill '#c0e0c0' -draw 'rectangle 5,2 10,4'
f sair     -fill '#c08040' -stroke '#603010' -draw 'rectangle 2,1 10,14' -fill '#e02020' -stroke none -draw 'polygon 9,7 15,7 12,4' -draw 'polygon 9,9 15,9 12,12'
# Formatar (bitmaps 174, 16x16, and 179, 24x24): bold, italic, underline, colour, left, centre, right, bullet.
g() { # size, name, then primitives drawn on a 24x24 tile scaled to the size
  local tam=$1 nome=$2; shift 2
  convert -size 24x24 xc:none -strokewidth 2 "$@" -resize ${tam}x${tam} "tile_${nome}_$tam.png"
}
for t in 16 24; do
  g $t negrito -fill black -stroke none -font DejaVu-Sans-Bold -pointsize 22 -gravity center -annotate +0+0 'N'
  g $t italico -fill black -stroke none -font DejaVu-Serif-Italic -pointsize 22 -gravity center -annotate +0+0 'I'
  g $t sublinhado -fill black -stroke none -font DejaVu-Sans -pointsize 20 -gravity center -annotate +0-2 'S' -stroke black -draw 'line 5,21 19,21'
  g $t cor -fill none -stroke '#303030' -draw 'polygon 6,16 12,3 18,16' -fill '#e02020' -stroke none -draw 'rectangle 2,19 21,23'
  g $t esquerda -stroke black -draw 'line 2,4 21,4' -draw 'line 2,9 14,9' -draw 'line 2,14 21,14' -draw 'line 2,19 14,19'
  g $t centro -stroke black -draw 'line 2,4 21,4' -draw 'line 6,9 17,9' -draw 'line 2,14 21,14' -draw 'line 6,19 17,19'
  g $t direita -stroke black -draw 'line 2,4 21,4' -draw 'line 9,9 21,9' -draw 'line 2,14 21,14' -draw 'line 9,19 21,19'
  g $t marcadores -fill black -stroke none -draw 'circle 4,6 4,8' -draw 'circle 4,17 4,19' -stroke black -draw 'line 9,6 21,6' -draw 'line 9,17 21,17'
done
strip() { local saida=$1; shift; convert "${@/#/tile_}" +append "$saida"; }
strip barra131.png novo.png abrir.png salvar.png localizar.png desfazer.png recortar.png copiar.png colar.png visualizar.png imprimir.png
strip barra198.png parametros.png cenario.png benfparam.png existentes.png reedicao.png deprcontabil.png deprfisica.png
strip barra188.png calcular.png estatisticas.png empreendimento.png fluxo.png receitas.png custototal.png
strip barra265.png ajudacontexto.png datahora.png calculadora.png sair.png
strip barra174.png negrito_16.png italico_16.png sublinhado_16.png cor_16.png esquerda_16.png centro_16.png direita_16.png marcadores_16.png
strip barra179.png negrito_24.png italico_24.png sublinhado_24.png cor_24.png esquerda_24.png centro_24.png direita_24.png marcadores_24.png
# Bitmap buttons of the edit bar (18x18): U up, D down, F focused, X disabled.
botao() { # name, then glyph primitives on 18x18
  local nome=$1; shift
  convert -size 18x18 xc:'#d4d0c8' -fill none -stroke white -draw 'line 0,0 16,0' -draw 'line 0,0 0,16' \
    -stroke '#404040' -draw 'line 0,17 17,17' -draw 'line 17,0 17,17' -stroke '#808080' -draw 'line 1,16 16,16' -draw 'line 16,1 16,16' \
    -strokewidth 1 "$@" "${nome}U.png"
  convert -size 18x18 xc:'#d4d0c8' -fill none -stroke '#404040' -draw 'line 0,0 17,0' -draw 'line 0,0 0,17' \
    -stroke white -draw 'line 0,17 17,17' -draw 'line 17,0 17,17' \
    -page +1+1 -strokewidth 1 "$@" -flatten "${nome}D.png"
  convert "${nome}U.png" -fill none -stroke black -strokewidth 1 -draw 'stroke-dasharray 1 1 rectangle 2,2 14,14' "${nome}F.png"
  convert "${nome}U.png" -colorspace Gray -fill '#d4d0c8' -colorize 45% "${nome}X.png"
}
botao IDB_ENTER1 -fill '#2040a0' -stroke '#2040a0' -draw 'line 3,9 11,9' -draw 'polygon 10,5 14,9 10,13'
botao IDB_ENTER2 -fill '#2040a0' -stroke '#2040a0' -draw 'line 8,3 8,11' -draw 'polygon 4,10 8,14 12,10'
botao IDB_ADICIONAR -fill '#208020' -stroke none -draw 'rectangle 7,3 9,14' -draw 'rectangle 3,7 14,9'
botao IDB_EXCLUIR -fill none -stroke '#c02020' -strokewidth 2 -draw 'line 4,4 13,13' -draw 'line 13,4 4,13'
# Icons 131 (the program) and 176 (a study): 32x32.
convert -size 32x32 xc:none -fill '#2050a0' -stroke '#102040' -draw 'roundrectangle 1,1 30,30 6,6' \
  -fill '#f0c030' -stroke none -draw 'polygon 6,25 12,13 17,19 24,7 27,25' -fill white -draw 'rectangle 5,25 27,27' icone131.png
convert -size 32x32 xc:none -fill white -stroke '#404040' -draw 'polygon 6,2 20,2 26,8 26,30 6,30' \
  -fill '#2050a0' -stroke none -draw 'rectangle 9,20 12,27' -draw 'rectangle 14,14 17,27' -draw 'rectangle 19,10 22,27' icone176.png
# Icons of a report window: 193 rich text, 201 plain text, 194 Write.
convert -size 32x32 xc:none -fill white -stroke '#404040' -draw 'polygon 6,2 20,2 26,8 26,30 6,30' \
  -fill '#2050a0' -stroke none -draw 'rectangle 9,8 18,10' -fill '#c02020' -draw 'rectangle 9,13 23,15' \
  -fill '#2050a0' -draw 'rectangle 9,18 23,20' -fill '#208020' -draw 'rectangle 9,23 20,25' icone193.png
convert -size 32x32 xc:none -fill white -stroke '#404040' -draw 'polygon 6,2 20,2 26,8 26,30 6,30' \
  -fill '#606060' -stroke none -draw 'rectangle 9,8 18,9' -draw 'rectangle 9,13 23,14' \
  -draw 'rectangle 9,18 23,19' -draw 'rectangle 9,23 20,24' icone201.png
convert -size 32x32 xc:none -fill white -stroke '#404040' -draw 'polygon 6,2 20,2 26,8 26,30 6,30' \
  -fill none -stroke '#2050a0' -strokewidth 2 -draw 'polyline 9,10 12,22 15,14 18,22 21,10' \
  -stroke '#606060' -strokewidth 1 -draw 'line 9,26 23,26' icone194.png
rm -f tile_*.png
# No dates in the files, so a new run changes only the pictures that changed.
mogrify -strip barra*.png icone*.png IDB_*.png
# Bitmap 236, the splash picture (442x282): a plant and a rising chart under the name.
convert -size 442x282 gradient:'#0b2a5b'-'#2c6fb8' \
  -fill '#f4f1e8' -stroke none -draw 'rectangle 0,236 441,281' \
  -fill '#d9a521' -draw 'rectangle 0,232 441,235' \
  -fill '#12305f' -draw 'polygon 24,232 24,176 54,160 54,176 84,160 84,176 114,160 114,176 144,160 144,232' \
  -draw 'rectangle 120,120 132,176' \
  -fill '#f0c030' -draw 'rectangle 36,194 48,206' -draw 'rectangle 66,194 78,206' -draw 'rectangle 96,194 108,206' \
  -fill 'rgba(255,255,255,0.35)' -draw 'circle 130,108 130,101' -draw 'circle 140,92 140,84' -draw 'circle 130,74 130,65' \
  -fill '#f0c030' -draw 'rectangle 300,196 318,232' -draw 'rectangle 326,178 344,232' -draw 'rectangle 352,156 370,232' -draw 'rectangle 378,130 396,232' \
  -fill none -stroke white -strokewidth 3 -draw 'polyline 292,186 322,168 348,146 388,112 412,92' \
  -fill white -stroke none -draw 'polygon 404,86 420,84 414,100' \
  -font DejaVu-Sans-Bold -pointsize 46 -fill white -draw "text 160,78 'Quorimex'" \
  -font DejaVu-Sans -pointsize 13 -fill '#dce6f4' -draw "text 162,104 'Avaliação econômica de'" \
  -draw "text 162,122 'empreendimentos industriais'" \
  -font DejaVu-Sans-Bold -pointsize 13 -fill '#12305f' -draw "text 20,264 'Sistema de Avaliações Econômicas'" \
  abertura236.png
# Bitmap 185, the tip's bulb (40x53) on white: the dialog paints the white around it.
convert -size 40x53 xc:white \
  -fill '#ffe45c' -stroke '#8a6d00' -strokewidth 1 -draw 'circle 20,17 20,3' \
  -draw 'polygon 12,27 28,27 26,35 14,35' -stroke none -draw 'rectangle 13,24 27,30' \
  -fill '#fff6c0' -draw 'circle 15,12 15,8' \
  -fill '#a0a0a0' -stroke '#505050' -draw 'rectangle 13,35 27,45' \
  -stroke '#505050' -draw 'line 13,38 27,38' -draw 'line 13,41 27,41' \
  -fill '#606060' -draw 'polygon 16,46 24,46 22,50 18,50' \
  -stroke '#8a6d00' -fill none -draw 'line 17,26 17,21' -draw 'line 23,26 23,21' -draw 'line 17,21 23,21' \
  dica185.png
mogrify -strip -depth 8 -type TrueColor abertura236.png dica185.png
# Ruler markers (bitmaps 141-148): each picture in the four button colours (black, dark grey,
# light grey, white are mapped to the system's), followed by its mask (black = opaque).
r() { # number, width, height, then primitives
  local n=$1 w=$2 h=$3; shift 3
  convert -size ${w}x${h} xc:black +antialias -strokewidth 1 "$@" -type TrueColor "PNG24:regua$n.png"
  local a=("${@//#c0c0c0/black}"); a=("${a[@]//white/black}")
  convert -size ${w}x${h} xc:white +antialias -strokewidth 1 "${a[@]}" \
    -type TrueColor "PNG24:regua$((n + 1)).png"
}
r 141 9 6 -fill '#c0c0c0' -stroke black -draw 'rectangle 0,0 8,5' -stroke white -draw 'line 1,1 7,1' -draw 'line 1,1 1,4'
r 143 9 8 -fill '#c0c0c0' -stroke black -draw 'polygon 0,0 8,0 8,3 4,7 0,3' -stroke white -draw 'line 1,1 7,1'
r 145 6 6 -fill black -stroke black -draw 'rectangle 0,0 1,5' -draw 'rectangle 0,4 5,5'
r 147 9 8 -fill '#c0c0c0' -stroke black -draw 'polygon 4,0 8,4 8,7 0,7 0,4' -stroke white -draw 'line 1,5 1,6' -draw 'line 4,1 1,4'
mogrify -strip regua*.png
