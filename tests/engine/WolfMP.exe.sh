#!/bin/sh
# Stand-in for WolfMP.exe in a test game folder: starts the ioquake3 engine
# linked beside it (ioquake3.x86_64) on the OpenArena data in baseoa/, with the
# data folder Main/ as the mod on top, so the folder behaves like a Windows
# Return to Castle Wolfenstein install that runs a current engine.
#
# - The engine gets its own virtual display (Xvfb on a free display number),
#   which is stopped again however the engine ends.
# - The display's screen is DRUVALO_ENGINE_SCREEN (default 1024x768x24): a
#   benchmark of larger sizes needs a screen that holds them.
# - The engine is silent and off the network; every argument given to this
#   program is passed on after the fixed settings, so "+exec dvl_lo.cfg" works
#   as on Windows.
# - A hard time limit (DRUVALO_ENGINE_LIMIT seconds, default 90) ends an engine
#   that idles in its menu after a failure; it is killed when it does not quit
#   within 5 seconds of being told to.
# - Exit status: the engine's, 124 when the limit ended it, 70 when no display
#   could be started.
# - The engine's console goes to engine.log beside this file; after the engine
#   has ended, the console dumps it wrote (Main/dvl_*.txt) and the engine's
#   saved configuration are copied to engine-out/, because the results command
#   deletes the dumps and restores the configuration afterwards.
here=$(cd "$(dirname "$0")" && pwd)
limit=${DRUVALO_ENGINE_LIMIT:-90}
screen=${DRUVALO_ENGINE_SCREEN:-1024x768x24}
log="$here/engine.log"
out="$here/engine-out"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wolfmp-wrapper.XXXXXX") || exit 70
# The display helper travels with this launcher into the game folder.
. "$here/virtual-display.sh"
cleanup() {
  stop_display
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
if ! start_display "$scratch" "$screen" >"$scratch/why"; then
  { echo "WolfMP.exe: the virtual display did not start"; cat "$scratch/why"; } >"$log"
  exit 70
fi

# A pid file left by an engine that was killed makes the next start ask about
# "safe mode" in a dialog nobody can answer; this folder runs one engine at a time.
rm -f "$here/Main/ioq3.pid"

DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout --foreground -k 5 "$limit" "$here/ioquake3.x86_64" \
  +set s_initsound 0 +set net_enabled 0 +set cl_renderer opengl1 +set com_hunkMegs 256 \
  +set r_fullscreen 1 +set com_basegame baseoa +set fs_game Main \
  +set fs_basepath "$here" +set fs_homepath "$here" \
  +set com_protocol 71 +set com_legacyprotocol 71 \
  "$@" >"$log" 2>&1 </dev/null
code=$?

mkdir -p "$out"
for f in "$here"/Main/dvl_*.txt; do
  [ -f "$f" ] && cp -p "$f" "$out/"
done
[ -f "$here/Main/wolfconfig_mp.cfg" ] && cp -p "$here/Main/wolfconfig_mp.cfg" "$out/wolfconfig_mp.cfg.after-engine"
exit $code
