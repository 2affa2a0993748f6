# Checks what the benchmark left, against the engine's own figures. Sourced by
# run-engine-test.sh in a subshell, in the work folder, with APP and GAME set.
fail() { echo "check: $*"; exit 1; }

out=$GAME/engine-out
report="$APP/User Results/rtcw_dvl_120602_191502.txt"

# The engine wrote its grouped dump under the .txt name (the wrapper kept a
# copy before Generate Results removed it), and nothing else.
[ "$(ls "$out" | grep '^dvl_')" = "dvl_0.lo.txt" ] || fail "engine dumps: $(ls "$out")"
dump=$out/dvl_0.lo.txt
grep -q 'MODE: 0, 320 x 240 fullscreen' "$dump" || fail "no 320x240 mode line in the dump"
results=$(grep -E '^[0-9]+ frames [0-9.]+ seconds [0-9.]+ fps' "$dump")
[ "$(printf '%s\n' "$results" | grep -c .)" = 1 ] || fail "expected one result line in the dump, found: $results"
fps=$(printf '%s\n' "$results" | sed -E 's/^[0-9]+ frames [0-9.]+ seconds ([0-9.]+) fps.*/\1/')
frames=$(printf '%s\n' "$results" | sed -E 's/^([0-9]+) frames.*/\1/')
[ "$frames" -gt 0 ] || fail "the engine played no frames: $results"
awk -v v="$fps" 'BEGIN { exit !(v + 0 > 0) }' || fail "no frame rate in: $results"
echo "engine result: $results"

# The archived report: the whole text, with the engine's value in the one row.
[ -f "$report" ] || fail "no archived report; User Results holds: $(ls "$APP/User Results")"
[ "$(ls "$APP/User Results" | grep -c '\.txt$')" = 1 ] || fail "more than one report: $(ls "$APP/User Results")"
case ${#fps} in
  1) pad='    ' ;; 2) pad='   ' ;; 3) pad='  ' ;; 4) pad=' ' ;; *) pad='' ;;
esac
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
  'RESOLUTIONS RUN:  320x240 ' \
  ' NUMBER OF RUNS:  1 times.' \
  '' \
  '' \
  'NORMAL Configuration File Settings:' \
  "  (320x240) $pad$fps, " >"$WORK/expected-report.txt"
if ! cmp -s "$WORK/expected-report.txt" "$report"; then
  diff "$WORK/expected-report.txt" "$report" | cat -A
  fail "the report differs from the expected one (engine value $fps)"
fi
[ "$(grep -c '(320x240)' "$report")" = 1 ] || fail "expected exactly one (320x240) row"

# The user's configuration: the engine overwrote it during the benchmark, and
# Generate Results put it back byte for byte.
cmp -s "$out/wolfconfig_mp.cfg.after-engine" "$WORK/wolfconfig_mp.cfg.before" &&
  fail "the engine did not write its configuration; the restore was not exercised"
cmp "$GAME/Main/wolfconfig_mp.cfg" "$WORK/wolfconfig_mp.cfg.before" || fail "wolfconfig_mp.cfg was not restored"

# No generated file is left in the data folder.
left=$(ls "$GAME/Main" | grep '^dvl_')
[ -z "$left" ] || fail "left in Main: $left"
true
