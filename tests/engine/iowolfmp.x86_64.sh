#!/bin/sh
# Stand-in for a self-built iortcw engine (iowolfmp.x86_64) in a test game
# folder: starts Debian's ioquake3 with what an iortcw build brings by itself
# and ioquake3 lacks, and leaves everything else to its caller.
#
# - RTCW's data folder: the base game is main/ in this folder (fs_basepath is
#   this folder, com_basegame main), where the OpenArena paks are linked.
# - The demo protocol the test demo was recorded with (71).
# - No home folder: every argument given to this program is passed on after
#   the fixed settings, unchanged, so the caller's "+set fs_homepath ..."
#   decides where the engine keeps its configuration, scripts and dumps; without
#   one the engine uses its own default in the user's home folder.
# - The engine gets its own virtual display (Xvfb on a free display number),
#   which is stopped again however the engine ends; it is silent and off the
#   network. The display's screen is 1024x768x24.
# - A hard time limit (DRUVALO_ENGINE_LIMIT seconds, default 90) ends an engine
#   that idles in its menu after a failure; it is killed when it does not quit
#   within 5 seconds of being told to.
# - Exit status: the engine's, 124 when the limit ended it, 70 when no display
#   could be started. The engine's console goes to this program's output.
# - For the test's checks only: when DRUVALO_ENGINE_OUT names a folder, after
#   the engine has ended every dvl_* file and every wolfconfig_mp.cfg under HOME
#   and under this folder is copied there (the configuration as
#   wolfconfig_mp.cfg.after-engine) and listed (full path) in
#   DRUVALO_ENGINE_OUT/files.txt, because Generate Results deletes the files and
#   restores the configuration afterwards.
here=$(cd "$(dirname "$0")" && pwd)
limit=${DRUVALO_ENGINE_LIMIT:-90}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/iowolfmp.XXXXXX") || exit 70
# The display helper travels with this launcher into the game folder.
. "$here/virtual-display.sh"
cleanup() {
  stop_display
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
if ! start_display "$scratch" 1024x768x24 >"$scratch/why"; then
  echo "iowolfmp: the virtual display did not start"
  cat "$scratch/why"
  exit 70
fi

DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout --foreground -k 5 "$limit" /usr/lib/ioquake3/ioquake3 \
  +set s_initsound 0 +set net_enabled 0 +set cl_renderer opengl1 \
  +set com_basegame main +set fs_basepath "$here" \
  +set com_protocol 71 +set com_legacyprotocol 71 \
  "$@" 2>&1 </dev/null
code=$?

if [ -n "${DRUVALO_ENGINE_OUT:-}" ]; then
  mkdir -p "$DRUVALO_ENGINE_OUT"
  : >"$DRUVALO_ENGINE_OUT/files.txt"
  find "${HOME:-$here}" "$here" \( -name 'dvl_*' -o -name wolfconfig_mp.cfg \) -type f 2>/dev/null |
    sort -u | while read -r f; do
      echo "$f" >>"$DRUVALO_ENGINE_OUT/files.txt"
      case $f in
        */wolfconfig_mp.cfg) cp -p "$f" "$DRUVALO_ENGINE_OUT/wolfconfig_mp.cfg.after-engine" ;;
        *) cp -p "$f" "$DRUVALO_ENGINE_OUT/" ;;
      esac
    done
fi
exit $code
