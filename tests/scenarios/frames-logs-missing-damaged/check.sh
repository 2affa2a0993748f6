# The report is the one it would be without logs; the raw data gains the
# frame-time columns (blank for the run without its log; the row's figures
# over the logged runs) and the frames file holds every frame time read, the
# damaged line's frame left out; both byte for byte. The picture shows both
# charts; none is drawn for the file that could not be read.
. "$dir/../../data/trust/benchmark.sh"
res="$APP/User Results"
cmp "$dir/expected-report.txt" "$res/dvl_120602_191502.txt" || return 1
cmp "$dir/expected.csv" "$res/dvl_120602_191502.csv" || return 1
cmp "$dir/expected-frames.csv" "$res/dvl_120602_191502.frames.csv" || return 1
trust_check_png "$WORK/frames.png" 900 700 || return 1
[ ! -e "$WORK/none.png" ] || { echo "none.png written"; return 1; }
left=$(ls "$GAME/baseq3" | grep '^dvl_')
[ -z "$left" ] || { echo "dvl_ files left: $left"; return 1; }
