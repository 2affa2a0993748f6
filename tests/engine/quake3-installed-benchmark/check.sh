# Checks what the benchmark on the installed game left, against the engine's
# own figures. Sourced by run-installed-engine-test.sh in a subshell, in the
# work folder, with APP and HOME set.
fail() { echo "check: $*"; exit 1; }

log=$WORK/engine.log
home=$HOME/.openarena/baseoa
report="$APP/User Results/dvl_120602_191502.txt"

# The engine ran from its launcher with the memory it was given, played the
# demo from the pak file at 320x240 and printed one result line.
grep -q 'MODE: 0, 320 x 240 fullscreen' "$log" || fail "no 320x240 mode line in the engine's console"
grep -q 'Hunk_Alloc failed' "$log" && fail "the engine ran out of memory"
# The benchmark plays the demo twice: a first play that loads everything (its
# line is cleared from the console), then the measured one, saved in the dump.
all=$(grep -E '^[0-9]+ frames [0-9.]+ seconds [0-9.]+ fps' "$log")
[ "$(printf '%s\n' "$all" | grep -c .)" = 2 ] || fail "expected two result lines from the engine, found: $all"
results=$(printf '%s\n' "$all" | tail -n 1)
fps=$(printf '%s\n' "$results" | sed -E 's/^[0-9]+ frames [0-9.]+ seconds ([0-9.]+) fps.*/\1/')
frames=$(printf '%s\n' "$results" | sed -E 's/^([0-9]+) frames.*/\1/')
[ "$frames" -gt 3000 ] || fail "the engine did not play the whole benchmark demo: $results"
echo "engine result: $results"

# The archived report: the whole text, with the engine's value in the one row.
[ -f "$report" ] || fail "no archived report; User Results holds: $(ls "$APP/User Results")"
[ "$(ls "$APP/User Results" | grep -c '\.txt$')" = 1 ] || fail "more than one report: $(ls "$APP/User Results")"
case ${#fps} in
  1) pad='    ' ;; 2) pad='   ' ;; 3) pad='  ' ;; 4) pad=' ' ;; *) pad='' ;;
esac
printf '%s\r\n' \
  '--------------------- Druvalo RESULTS ---------------------' \
  '' \
  '      FILE:  dvl_120602_191502.txt' \
  'START TIME:  Friday, December 06, 2002  07:15:02 PM' \
  '   COMMENT:  installed engine' \
  ' ' \
  'BENCHMARK SETUP:  ' \
  '----------------' \
  '           DEMO:  demo088-test1' \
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

# The user's configuration in the home folder is back byte for byte, and no
# generated file is left in the home folder nor anywhere in it.
cmp "$home/q3config.cfg" "$WORK/q3config.cfg.before" || fail "q3config.cfg was not restored"
left=$(find "$HOME" -name 'dvl_*')
[ -z "$left" ] || fail "generated files left: $left"
true
