# Checks what the benchmark left, against the engine's own figures. Sourced by
# run-engine-test.sh in a subshell, in the work folder, with APP and GAME set.
fail() { echo "check: $*"; exit 1; }

out=$GAME/engine-out
report="$APP/User Results/rtcw_dvl_120602_191502.txt"

# The engine wrote its grouped dumps under the .txt names (the wrapper kept a
# copy before Generate Results removed them), and nothing else: 320x240 as
# video mode 0, then 480x270 as a custom size.
[ "$(ls "$out" | grep '^dvl_' | tr '\n' ' ')" = "dvl_0.lo.txt dvl_480x270.lo.txt " ] || fail "engine dumps: $(ls "$out")"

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
engine_result "$out/dvl_0.lo.txt" 'MODE: 0, 320 x 240 fullscreen'
fps0=$fps
engine_result "$out/dvl_480x270.lo.txt" 'MODE: -1, 480 x 270 fullscreen'
fpsw=$fps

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
  'RESOLUTIONS RUN:  320x240 480x270 ' \
  ' NUMBER OF RUNS:  1 times.' \
  '' \
  '' \
  'NORMAL Configuration File Settings:' \
  "  (320x240) $(pad "$fps0")$fps0, " \
  "  (480x270) $(pad "$fpsw")$fpsw, " >"$WORK/expected-report.txt"
if ! cmp -s "$WORK/expected-report.txt" "$report"; then
  diff "$WORK/expected-report.txt" "$report" | cat -A
  fail "the report differs from the expected one (engine values $fps0, $fpsw)"
fi
[ "$(grep -c '(320x240)' "$report")" = 1 ] || fail "expected exactly one (320x240) row"
[ "$(grep -c '(480x270)' "$report")" = 1 ] || fail "expected exactly one (480x270) row"

# The raw data: a row for the custom size at the size the engine reported,
# and the renderer the engine named in its first dump, which the closing
# message named too.
csv="$APP/User Results/rtcw_dvl_120602_191502.csv"
[ -f "$csv" ] || fail "no raw-data file"
grep -q "^rtcw,Normal,480x270,480,270,1,[0-9]*,[0-9.]*,$fpsw," "$csv" || fail "no 480x270 row in the raw data: $(cat "$csv")"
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
