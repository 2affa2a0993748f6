#!/bin/sh
# The real-engine test: a whole benchmark of the Return to Castle Wolfenstein
# edition against Debian's ioquake3 on the OpenArena data.
#   1. ensure-packages.sh installs the engine and data when missing; when they
#      cannot be had the test is skipped (exit 77, "SKIPPED: ..." line).
#   2. build-game-folder.sh lays out the game folder (wrapper WolfMP.exe, data
#      folder Main, a recorded demo, the user's wolfconfig_mp.cfg).
#   3. The scenario rtcw-real-benchmark/script.scn runs in the harness: RUN, the
#      engine via run-game, Generate Results. Its transcript must equal
#      expected.txt (the work folder written as ${WORK}, the renderer's name as
#      ${RENDERER}); it holds no frame rate.
#   4. rtcw-real-benchmark/check.sh checks the report against the engine's
#      own result line, the restored configuration and the clean data folder.
#   The watched variant (SCENARIO rtcw-real-watched) plays the same benchmark
#   with "Stay open and watch the benchmark" on: the results come without a
#   second start.
# Usage: run-engine-test.sh HARNESS BUILD_DIR [SCENARIO]   (default rtcw-real-benchmark)
# DRUVALO_KEEP_WORK=1 keeps the work folder for a look afterwards.
# A larger extra size, for a benchmark by hand (not a test: minutes per play on
# a software renderer), for example 1920x1080:
#   DRUVALO_ENGINE_WIDE=1920x1080 DRUVALO_ENGINE_SCREEN=1920x1080x24 \
#   DRUVALO_PLAY_LIMIT=1500 DRUVALO_ENGINE_LIMIT=1400 DRUVALO_HARNESS_LIMIT=1700 \
#   DRUVALO_KEEP_WORK=1 tests/engine/run-engine-test.sh build/druvalo-scenario build
set -u
here=$(cd "$(dirname "$0")" && pwd)
harness=$1
BIN=$2
scenario=$here/${3:-rtcw-real-benchmark}
. "$here/runner-start.sh"
echo "packages ready after $(elapsed)"

# The extra size after 320x240, and how long the harness lets the game play.
WIDE=${DRUVALO_ENGINE_WIDE:-480x270}
PLAY_LIMIT=${DRUVALO_PLAY_LIMIT:-200}
export WIDE PLAY_LIMIT DRUVALO_ENGINE_SCREEN

WORK=$(mktemp -d "${TMPDIR:-/tmp}/druvalo-engine.XXXXXX")
APP=$WORK/app
GAME=$WORK/game
export WORK APP GAME BIN
if [ "${DRUVALO_KEEP_WORK:-0}" = 1 ]; then
  echo "work folder: $WORK"
else
  trap 'rm -rf "$WORK"' EXIT
fi
mkdir -p "$APP/User Settings" "$APP/User Results"

"$here/build-game-folder.sh" "$GAME" || { echo "FAILED: the game folder could not be built"; exit 1; }
printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"
cp -p "$GAME/Main/wolfconfig_mp.cfg" "$WORK/wolfconfig_mp.cfg.before"
echo "game folder ready after $(elapsed)"

# The harness ends the game itself after run-game's limit; this limit only
# guards against a harness that hangs.
export DRUVALO_ENGINE_LIMIT=${DRUVALO_ENGINE_LIMIT:-180}
timeout -k 10 "${DRUVALO_HARNESS_LIMIT:-320}" "$harness" --edition rtcw "$scenario/script.scn" >"$WORK/transcript.raw" 2>"$WORK/stderr.txt"
status=$?
echo "benchmark and results done after $(elapsed)"
. "$here/verdict.sh"
judge_benchmark "real-engine benchmark" "$GAME/engine.log"
