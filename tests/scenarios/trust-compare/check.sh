# chart.png is a PNG of 800 x 500 pixels: its signature, then the IHDR chunk
# with width and height as 4-byte big-endian numbers.
[ "$(od -An -tx1 -N8 "$WORK/chart.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "chart.png is no PNG"; return 1; }
[ "$(od -An -tx1 -j12 -N4 "$WORK/chart.png" | tr -d ' \n')" = 49484452 ] || { echo "chart.png lacks IHDR"; return 1; }
[ "$(od -An -tu1 -j16 -N8 "$WORK/chart.png" | tr -s ' ' | sed 's/^ //')" = "0 0 3 32 0 0 1 244" ] || { echo "chart.png is not 800x500"; return 1; }
[ "$(wc -c <"$WORK/chart.png")" -gt 2000 ] || { echo "chart.png is nearly empty"; return 1; }
# Nothing drawn after a failed comparison.
[ ! -e "$WORK/none.png" ] || { echo "none.png written"; return 1; }
