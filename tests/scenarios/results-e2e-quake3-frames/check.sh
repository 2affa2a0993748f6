# The report is the usual one, byte for byte (the logs change nothing in
# it); the raw data's frame-time columns and the frames file hold what the
# logs the game wrote give, worked out again here; the picture shows the
# charts.
. "$dir/../../data/results/e2e.sh"
. "$dir/../../data/trust/benchmark.sh"
e2e_check quake3 "$dir/../../data/results/e2e-quake3-frames-report.txt" || return 1
res="$APP/User Results"
d=$WORK/dumps
e2e_check_frames "$res/dvl_120602_191502.csv" "$res/dvl_120602_191502.frames.csv" \
  "$d/dvl_3_1.lo_ft.txt" "$d/dvl_3_2.lo_ft.txt" "$d/dvl_6_1.lo_ft.txt" "$d/dvl_6_2.lo_ft.txt" || return 1
trust_check_png "$WORK/frames.png" 1000 800
