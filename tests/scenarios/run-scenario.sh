#!/bin/sh
# Runs one window scenario: tests/scenarios/NAME/ holds
#   script.scn                 the scenario (uses ${WORK}, ${APP}, ${GAME}, ${BIN})
#   expected.txt               its transcript, ${WORK} standing for the work folder
#   setup.sh     (optional)    prepares ${WORK} (sourced, with the same variables)
#   check.sh     (optional)    checks the files afterwards; non-zero fails the test
#   edition      (optional)    "quake3" (default) or "rtcw"
# Usage: run-scenario.sh DIR HARNESS BUILD_DIR
set -u
dir=$(cd "$1" && pwd)
harness=$2
BIN=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/druvalo-scn.XXXXXX")
APP=$WORK/app
GAME=$WORK/game
export WORK APP GAME BIN
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$APP/User Settings" "$APP/User Results" "$GAME"
edition=quake3
[ -f "$dir/edition" ] && edition=$(cat "$dir/edition")
if [ -f "$dir/setup.sh" ]; then
  . "$dir/setup.sh" || { echo "setup failed"; exit 1; }
fi
"$harness" --edition "$edition" "$dir/script.scn" >"$WORK/transcript.raw" 2>"$WORK/stderr.txt"
status=$?
# Put the work folder back as ${WORK} so transcripts compare across runs.
sed "s#$WORK#\${WORK}#g" "$WORK/transcript.raw" >"$WORK/transcript.txt"
expected_status=0
[ -f "$dir/status" ] && expected_status=$(cat "$dir/status")
fail=0
if ! diff -u "$dir/expected.txt" "$WORK/transcript.txt"; then
  echo "transcript differs from $dir/expected.txt"
  fail=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "harness exit status $status, expected $expected_status"
  cat "$WORK/stderr.txt"
  fail=1
fi
if [ $fail = 0 ] && [ -f "$dir/check.sh" ]; then
  ( cd "$WORK" && . "$dir/check.sh" ) || { echo "check.sh failed"; fail=1; }
fi
exit $fail
