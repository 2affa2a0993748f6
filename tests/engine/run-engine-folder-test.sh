#!/bin/sh
# The real-engine test on a self-built engine folder: the Return to Castle
# Wolfenstein edition benchmarks a folder that holds an iowolfmp.x86_64 engine
# beside its data folder main/, and the engine keeps its home where the program
# tells it to (~/.iortcw, under a temporary HOME), not in the game folder.
#   1. ensure-packages.sh installs the engine and data when missing; when they
#      cannot be had the test is skipped (exit 77, "SKIPPED: ..." line).
#   2. The game folder: iowolfmp.x86_64 (iowolfmp.x86_64.sh, which starts
#      Debian's ioquake3 with main/ as its base game and sets no home), the
#      renderer libraries beside it, main/ with the OpenArena paks linked in and
#      the recorded demo in main/demos/ (from build-game-folder.sh and its cache).
#      The user's wolfconfig_mp.cfg is in $HOME/.iortcw/main/; the engine reads
#      and writes it under its own name q3config.cfg (a link).
#   3. The scenario rtcw-engine-folder/script.scn runs in the harness: RUN with
#      Normal, 320x240, one run; the engine via run-game (its console in
#      engine.log); Generate Results. Its transcript must equal expected.txt (the
#      work folder written as ${WORK}, the renderer's name as ${RENDERER}).
#   4. rtcw-engine-folder/check.sh checks the report against the engine's own
#      result line, where the dumps were written, the restored configuration
#      and the untouched game folder.
# Usage: run-engine-folder-test.sh HARNESS BUILD_DIR
# DRUVALO_KEEP_WORK=1 keeps the work folder for a look afterwards.
set -u
here=$(cd "$(dirname "$0")" && pwd)
harness=$1
BIN=$2
scenario=$here/rtcw-engine-folder
. "$here/runner-start.sh"
echo "packages ready after $(elapsed)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/druvalo-engine-folder.XXXXXX")
APP=$WORK/app
GAME=$WORK/game
HOME=$WORK/home
PLAY_LIMIT=${DRUVALO_PLAY_LIMIT:-120}
DRUVALO_ENGINE_OUT=$WORK/engine-out
export WORK APP GAME HOME BIN PLAY_LIMIT DRUVALO_ENGINE_OUT
if [ "${DRUVALO_KEEP_WORK:-0}" = 1 ]; then
  echo "work folder: $WORK"
else
  trap 'rm -rf "$WORK"' EXIT
fi
mkdir -p "$APP/User Settings" "$APP/User Results" "$GAME/main/demos" "$HOME/.iortcw/main"

# The game folder. The demo comes from the Windows-shaped folder's builder,
# which records it once and keeps it in its cache.
"$here/build-game-folder.sh" "$WORK/demo-source" >"$WORK/demo-source.log" 2>&1 || {
  echo "FAILED: the demo could not be had"; cat "$WORK/demo-source.log"; exit 1; }
cp "$WORK/demo-source/Main/demos/enginetest.dm_71" "$GAME/main/demos/"
rm -rf "$WORK/demo-source"
cp "$here/iowolfmp.x86_64.sh" "$GAME/iowolfmp.x86_64"
cp "$here/virtual-display.sh" "$GAME/"
chmod +x "$GAME/iowolfmp.x86_64"
for f in /usr/lib/ioquake3/renderer_*.so; do ln -sfn "$f" "$GAME/"; done
for f in /usr/lib/openarena/baseoa/*; do ln -sfn "$f" "$GAME/main/"; done
printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"

# The user's own settings in the engine's home, as the game would have left
# them (CR LF lines).
config=$HOME/.iortcw/main/wolfconfig_mp.cfg
printf '%s\r\n' \
  '// Return to Castle Wolfenstein MP settings of the test user' \
  'seta name "DruvaloTester"' \
  'seta r_gamma "1.3"' \
  'seta cl_maxpackets "42"' \
  'bind F12 "screenshot"' >"$config"
ln -sfn wolfconfig_mp.cfg "$HOME/.iortcw/main/q3config.cfg"
cp -p "$config" "$WORK/wolfconfig_mp.cfg.before"

# What the game folder holds, to check that the benchmark left it as it was.
game_listing() {
  ( cd "$GAME" && find . -printf '%p %y %s %T@ %l\n' | LC_ALL=C sort )
}
game_listing >"$WORK/game.before"
echo "game folder ready after $(elapsed)"

# The harness ends the game itself after run-game's limit; this limit only
# guards against a harness that hangs.
export DRUVALO_ENGINE_LIMIT=${DRUVALO_ENGINE_LIMIT:-90}
timeout -k 10 "${DRUVALO_HARNESS_LIMIT:-200}" "$harness" --edition rtcw "$scenario/script.scn" >"$WORK/transcript.raw" 2>"$WORK/stderr.txt"
status=$?
echo "benchmark and results done after $(elapsed)"
game_listing >"$WORK/game.after"
. "$here/verdict.sh"
judge_benchmark "engine-folder benchmark" "$WORK/engine.log"
