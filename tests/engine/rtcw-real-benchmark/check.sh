# Checks what the benchmark left, against the engine's own figures. Sourced by
# run-engine-test.sh in a subshell, in the work folder, with APP and GAME set.
fail() { echo "check: $*"; exit 1; }

out=$GAME/engine-out
report="$APP/User Results/rtcw_dvl_120602_191502.txt"

# The engine wrote its grouped dumps under the .txt names and the frame-time
# log each run asked for (the wrapper kept copies before Generate Results
# removed them), and nothing else: 320x240 as video mode 0, then the extra size
# WIDE (480x270 unless the run asked for another) as a custom size.
[ "$(LC_ALL=C ls "$out" | grep '^dvl_' | tr '\n' ' ')" = \
  "dvl_0.lo.txt dvl_0_1.lo_ft.txt dvl_$WIDE.lo.txt dvl_${WIDE}_1.lo_ft.txt " ] || fail "engine files: $(ls "$out")"

# engine_result DUMP MODELINE: the dump's one result line, after checking its
# mode line; sets fps.
engine_result() {
  grep -q "$2" "$1" || fail "no \"$2\" line in $1"
  results=$(grep -E '^[0-9]+ frames [0-9.]+ seconds [0-9.]+ fps' "$1")
  [ "$(printf '%s\n' "$results" | grep -c .)" = 1 ] || fail "expected one result line in $1, found: $results"
  fps=$(printf '%s\n' "$results" | sed -E 's/^[0-9]+ frames [0-9.]+ seconds ([0-9.]+) fps.*/\1/')
  frames=$(printf '%s\n' "$results" | sed -E 's/^([0-9]+) frames.*/\1/')
  [ "$frames" -gt 0 ] || fail "the engine played no frames: $results"
  awk -v v="$fps" 'BEGIN { exit !(v + 0 > 0) }' || fail "no frame rate in: $results"
  echo "engine result in $(basename "$1"): $results"
}
pad() {
  case ${#1} in
    1) echo '    ' ;; 2) echo '   ' ;; 3) echo '  ' ;; 4) echo ' ' ;; *) echo '' ;;
  esac
}
# engine_log LOG: the frame-time log of the run whose result line
# engine_result read last. The engine's result line first, then one frame
# time a line for every frame but the first (at most the 4096 it keeps). Its
# times add up to the play's time: over the play's frames they make the
# engine's own average frame time, within the rounding of its one decimal and
# the last millisecond. The log caps a frame at 255 ms; when one frame is
# capped it is the engine's max, whose excess is added back. With more capped
# frames the sum cannot be had and the check is left out (and said).
engine_log() {
  [ "$(head -n 1 "$1")" = "# $results" ] || fail "$1: the first line is not the engine's result line: $(head -n 1 "$1")"
  times=$(($(wc -l <"$1") - 1))
  expected=$((frames - 1))
  [ $expected -gt 4096 ] && expected=4096
  [ "$times" = "$expected" ] || fail "$1 holds $times frame times for a play of $frames frames"
  [ "$(tail -n +2 "$1" | grep -vc '^[0-9][0-9]*$')" = 0 ] || fail "$1 holds lines that are no frame times"
  avg=$(printf '%s\n' "$results" | sed -E 's#.* [0-9.]+/([0-9.]+)/([0-9.]+)/[0-9.]+ ms$#\1#')
  max=$(printf '%s\n' "$results" | sed -E 's#.* [0-9.]+/[0-9.]+/([0-9.]+)/[0-9.]+ ms$#\1#')
  capped=$(tail -n +2 "$1" | grep -c '^255$')
  sum=$(tail -n +2 "$1" | awk -v m="$max" '{ s += $1 } END { if (m > 255) s += m - 255; print s }')
  logavg=$(awk -v s="$sum" -v n="$frames" 'BEGIN { printf "%.3f", s / n }')
  echo "frame-time log $(basename "$1"): $times frame times ($capped capped at 255 ms), $sum ms in all," \
    "$logavg ms a frame; the engine's average $avg ms, max $max ms"
  if [ "$frames" -gt 4097 ] || [ "$capped" -gt 1 ] || { [ "$capped" = 1 ] && awk -v m="$max" 'BEGIN { exit !(m < 255) }'; }; then
    echo "its average is not checked: the log does not hold every frame time in full"
  else
    awk -v l="$logavg" -v a="$avg" -v n="$frames" 'BEGIN { d = l - a; if (d < 0) d = -d; exit !(d <= 0.05 + 1 / n) }' ||
      fail "$1: the average $logavg ms is not the engine's $avg ms"
  fi
}
engine_result "$out/dvl_0.lo.txt" 'MODE: 0, 320 x 240 fullscreen'
fps0=$fps
engine_log "$out/dvl_0_1.lo_ft.txt"
engine_result "$out/dvl_$WIDE.lo.txt" "MODE: -1, ${WIDE%x*} x ${WIDE#*x} fullscreen"
fpsw=$fps
engine_log "$out/dvl_${WIDE}_1.lo_ft.txt"

# The raw data beside the report holds the logs' figures, worked out again
# here; the frames file holds every frame time of the logs; the frame-time
# view drew its charts.
. "$here/../data/results/e2e.sh"
res="$APP/User Results"
e2e_check_frames "$res/rtcw_dvl_120602_191502.csv" "$res/rtcw_dvl_120602_191502.frames.csv" \
  "$out/dvl_0_1.lo_ft.txt" "$out/dvl_${WIDE}_1.lo_ft.txt" || fail "frame figures"
echo "raw data's frame-time figures: $(tr -d '\r' <"$res/rtcw_dvl_120602_191502.csv" | grep -v '^#' | sed -n '2,$p' | cut -d, -f17-25 | tr '\n' ' ')"
. "$here/../data/trust/benchmark.sh"
trust_check_png "$WORK/frames.png" 1000 800 || fail "the frame-time picture"

# The archived report: the whole text, with the engine's values in the rows.
[ -f "$report" ] || fail "no archived report; User Results holds: $(ls "$APP/User Results")"
[ "$(ls "$APP/User Results" | grep -c '\.txt$')" = 1 ] || fail "more than one report: $(ls "$APP/User Results")"
printf '%s\r\n' \
  '------------------- RTCW Druvalo RESULTS ---------------------' \
  '' \
  '      FILE:  rtcw_dvl_120602_191502.txt' \
  'START TIME:  Friday, December 06, 2002  07:15:02 PM' \
  '   COMMENT:  real engine' \
  ' ' \
  'BENCHMARK SETUP:  ' \
  '----------------' \
  '           DEMO:  enginetest' \
  '  CFG FILES RUN:  Normal  ' \
  "RESOLUTIONS RUN:  320x240 $WIDE " \
  ' NUMBER OF RUNS:  1 times.' \
  '' \
  '' \
  'NORMAL Configuration File Settings:' \
  "  (320x240) $(pad "$fps0")$fps0, " \
  "$(printf '%11s' "($WIDE)") $(pad "$fpsw")$fpsw, " >"$WORK/expected-report.txt"
if ! cmp -s "$WORK/expected-report.txt" "$report"; then
  diff "$WORK/expected-report.txt" "$report" | cat -A
  fail "the report differs from the expected one (engine values $fps0, $fpsw)"
fi
[ "$(grep -c '(320x240)' "$report")" = 1 ] || fail "expected exactly one (320x240) row"
[ "$(grep -c "($WIDE)" "$report")" = 1 ] || fail "expected exactly one ($WIDE) row"

# The raw data: a row for the custom size at the size the engine reported,
# and the renderer the engine named in its first dump, which the closing
# message named too.
csv="$APP/User Results/rtcw_dvl_120602_191502.csv"
[ -f "$csv" ] || fail "no raw-data file"
grep -q "^rtcw,Normal,$WIDE,${WIDE%x*},${WIDE#*x},1,[0-9]*,[0-9.]*,$fpsw," "$csv" ||
  fail "no $WIDE row in the raw data: $(cat "$csv")"
renderer=$(sed -n 's/^GL_RENDERER: //p' "$out/dvl_0.lo.txt" | head -n 1)
[ -n "$renderer" ] || fail "the engine named no renderer in its first dump"
tr -d '\r' <"$csv" | grep -qxF "#system,gl_renderer,\"$renderer\"" ||
  tr -d '\r' <"$csv" | grep -qxF "#system,gl_renderer,$renderer" || fail "renderer \"$renderer\" not recorded: $(head -n 8 "$csv")"
grep -qF "Measured on $renderer on Scripted CPU" "$WORK/transcript.raw" || fail "the closing message does not name $renderer"
echo "recorded renderer: $renderer"

# The user's configuration: the engine overwrote it during the benchmark, and
# Generate Results put it back byte for byte.
cmp -s "$out/wolfconfig_mp.cfg.after-engine" "$WORK/wolfconfig_mp.cfg.before" &&
  fail "the engine did not write its configuration; the restore was not exercised"
cmp "$GAME/Main/wolfconfig_mp.cfg" "$WORK/wolfconfig_mp.cfg.before" || fail "wolfconfig_mp.cfg was not restored"

# No generated file is left in the data folder.
left=$(ls "$GAME/Main" | grep '^dvl_')
[ -z "$left" ] || fail "left in Main: $left"
true
