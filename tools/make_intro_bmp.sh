#!/usr/bin/env bash
# Draws the introduction picture: a building site at dawn with a tower crane, a
# steel frame going up and a surveyor's level on its tripod. Written as an
# 8-bit BMP with a 256-entry colour table, 471 × 328 pixels.
#   tools/make_intro_bmp.sh resources/intro.bmp
set -euo pipefail
out=${1:-resources/intro.bmp}
convert -size 471x328 gradient:'#9fd3f5'-'#fdf3d8' \
  -fill '#ffd86b' -stroke '#f2b93b' -strokewidth 2 -draw 'circle 392,70 392,100' \
  -stroke none -fill '#ffffff' -draw 'ellipse 110,60 48,14 0,360' -draw 'ellipse 150,52 36,12 0,360' \
  -draw 'ellipse 300,40 40,10 0,360' \
  -fill '#7fae5a' -draw 'polygon 0,250 120,232 260,244 471,226 471,328 0,328' \
  -fill '#b68a5a' -draw 'polygon 0,290 471,270 471,328 0,328' \
  -fill '#8d6a44' -draw 'rectangle 150,262 360,272' \
  -stroke '#3a4a5c' -strokewidth 3 \
  -draw 'line 180,262 180,130' -draw 'line 230,262 230,130' -draw 'line 280,262 280,130' \
  -draw 'line 330,262 330,150' \
  -draw 'line 180,130 280,130' -draw 'line 180,174 330,174' -draw 'line 180,218 330,218' \
  -draw 'line 280,150 330,150' \
  -strokewidth 1 -draw 'line 180,174 230,130' -draw 'line 230,174 280,130' -draw 'line 180,218 230,174' \
  -draw 'line 230,218 280,174' -draw 'line 280,218 330,174' -draw 'line 180,262 230,218' \
  -stroke '#d9a21b' -strokewidth 4 -draw 'line 96,262 96,36' \
  -strokewidth 2 -draw 'line 86,262 86,36' -draw 'line 86,60 96,48' -draw 'line 86,90 96,78' \
  -draw 'line 86,120 96,108' -draw 'line 86,150 96,138' -draw 'line 86,180 96,168' \
  -draw 'line 86,210 96,198' -draw 'line 86,240 96,228' \
  -strokewidth 4 -draw 'line 40,40 300,40' -strokewidth 2 -draw 'line 91,20 40,40' -draw 'line 91,20 300,40' \
  -fill '#d9a21b' -draw 'rectangle 40,40 62,58' \
  -stroke '#555555' -strokewidth 1 -draw 'line 255,40 255,100' \
  -fill '#c0392b' -stroke none -draw 'rectangle 246,100 264,108' \
  -fill '#e67e22' -draw 'rectangle 76,52 104,70' \
  -stroke '#2f3640' -strokewidth 2 -draw 'line 410,200 392,288' -draw 'line 410,200 428,288' \
  -draw 'line 410,200 410,290' \
  -fill '#f5f6fa' -stroke '#2f3640' -strokewidth 1 -draw 'rectangle 396,186 428,200' \
  -fill '#2f3640' -draw 'rectangle 426,190 434,196' \
  -fill '#e84118' -stroke none -draw 'rectangle 446,196 452,290' \
  -fill '#ffffff' -draw 'rectangle 446,206 452,214' -draw 'rectangle 446,226 452,234' \
  -draw 'rectangle 446,246 452,254' -draw 'rectangle 446,266 452,274' \
  -fill '#f39c12' -draw 'polygon 130,262 138,244 146,262' -draw 'polygon 370,262 378,244 386,262' \
  -colors 256 -type Palette -compress None BMP3:"$out"
