# Checks what the benchmark of the engine folder left, against the engine's own
# figures. Sourced by run-engine-folder-test.sh in a subshell, in the work
# folder, with APP, GAME, HOME and DRUVALO_ENGINE_OUT set.
fail() { echo "check: $*"; exit 1; }

out=$DRUVALO_ENGINE_OUT
home=$HOME/.iortcw/main
report="$APP/User Results/rtcw_dvl_120602_191502.txt"

# When the engine had ended, the program's scripts and the engine's dumps and
# configuration were all in the engine's home data folder, none in the game
# folder: the grouped dump and the frame-time log of the one run, the scripts
# the engine ran, the program's setup record and dump list.
[ -s "$out/files.txt" ] || fail "the engine folder's launcher listed no files"
awk -v home="$home/" 'index($0, home) != 1 { bad = 1; print "  not in the home: " $0 } END { exit bad }' "$out/files.txt" ||
  fail "files outside the engine's home data folder $home"
for f in dvl_0.lo.txt dvl_0_1.lo_ft.txt dvl_lo.cfg dvl_setup.ini dvl_condump_list.ini wolfconfig_mp.cfg; do
  grep -qxF "$home/$f" "$out/files.txt" || fail "no $f in $home when the engine ended: $(cat "$out/files.txt")"
done
[ "$(grep -c '/dvl_[^/]*\.txt$' "$out/files.txt")" = 2 ] || fail "expected two dumps: $(cat "$out/files.txt")"

# The engine's own result line: the last one in its console (the first play
# loads the map), the one in its dump and at the head of the frame-time log.
grep -q 'MODE: 0, 320 x 240 fullscreen' "$out/dvl_0.lo.txt" || fail "no 320x240 mode line in the dump"
console=$(grep -E '^[0-9]+ frames [0-9.]+ seconds [0-9.]+ fps' "$WORK/engine.log" | tail -n 1)
results=$(grep -E '^[0-9]+ frames [0-9.]+ seconds [0-9.]+ fps' "$out/dvl_0.lo.txt")
[ "$(printf '%s\n' "$results" | grep -c .)" = 1 ] || fail "expected one result line in the dump, found: $results"
[ "$results" = "$console" ] || fail "the dump's result line \"$results\" is not the console's \"$console\""
[ "$(head -n 1 "$out/dvl_0_1.lo_ft.txt")" = "# $results" ] || fail "the frame-time log does not begin with the result line"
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
  '   COMMENT:  engine folder' \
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

# The user's configuration in the home: the engine overwrote it during the
# benchmark, and Generate Results put it back byte for byte.
cmp -s "$out/wolfconfig_mp.cfg.after-engine" "$WORK/wolfconfig_mp.cfg.before" &&
  fail "the engine did not write its configuration; the restore was not exercised"
cmp "$home/wolfconfig_mp.cfg" "$WORK/wolfconfig_mp.cfg.before" || fail "wolfconfig_mp.cfg was not restored"

# No generated file is left in the home or the game folder, and the game
# folder is as it was before the benchmark (names, kinds, sizes, times, links).
left=$(find "$HOME" "$GAME" -name 'dvl_*')
[ -z "$left" ] || fail "generated files left: $left"
diff "$WORK/game.before" "$WORK/game.after" || fail "the benchmark changed the game folder"
true
