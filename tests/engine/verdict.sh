# The verdict of a real-engine test, sourced by its runner once the harness
# has run the scenario: the transcript (work folder written as ${WORK}, the
# renderer's name as ${RENDERER}, since it depends on the machine's driver;
# check.sh compares it with the engine's own line) must equal expected.txt,
# the harness must have ended well, and then the scenario's check.sh must
# pass. Uses WORK, scenario, status (the harness's exit status) and elapsed.
#   judge_benchmark WHAT ENGINE_LOG   prints the verdict; returns 0 when passed.
judge_benchmark() {
  sed -e "s#$WORK#\${WORK}#g" -e 's/Measured on .* on Scripted CPU/Measured on ${RENDERER} on Scripted CPU/' \
    "$WORK/transcript.raw" >"$WORK/transcript.txt"
  fail=0
  if ! diff -u "$scenario/expected.txt" "$WORK/transcript.txt"; then
    echo "transcript differs from $scenario/expected.txt"
    fail=1
  fi
  if [ "$status" != 0 ]; then
    echo "harness exit status $status, expected 0"
    cat "$WORK/stderr.txt"
    fail=1
  fi
  if [ $fail = 0 ]; then
    ( cd "$WORK" && . "$scenario/check.sh" ) || { echo "check.sh failed"; fail=1; }
  fi
  if [ $fail != 0 ] && [ -f "$2" ]; then
    echo "---- last lines of the engine's console ($2)"
    tail -n 40 "$2"
  fi
  [ $fail = 0 ] && echo "PASSED: $1 in $(elapsed)"
  return $fail
}
