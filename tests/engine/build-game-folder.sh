#!/bin/sh
# Builds a Windows-shaped Return to Castle Wolfenstein game folder in GAME that
# runs Debian's ioquake3 on the OpenArena data:
#   GAME/WolfMP.exe             the wrapper that starts the engine (WolfMP.exe.sh)
#                               with the display helper virtual-display.sh beside it
#   GAME/ioquake3.x86_64, GAME/renderer_*.so   the engine, linked
#   GAME/baseoa/                the OpenArena paks and game modules, linked
#   GAME/Main/                  the data folder, the mod on top of baseoa
#   GAME/Main/demos/enginetest.dm_71   a recorded demo of 398 frames
#   GAME/Main/wolfconfig_mp.cfg the user's configuration; the engine reads and
#                               writes it under its own name q3config.cfg (a link)
# Usage: build-game-folder.sh GAME
# The demo is recorded once per engine and data version and kept in
# DRUVALO_ENGINE_CACHE (default /var/cache/druvalo-engine-test); without a
# writable cache it is recorded for every run. Needs the packages that
# ensure-packages.sh installs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$1
cache=${DRUVALO_ENGINE_CACHE:-/var/cache/druvalo-engine-test}
demo=enginetest.dm_71

lay_out() {
  dir=$1
  mkdir -p "$dir/baseoa" "$dir/Main/demos"
  for f in /usr/lib/openarena/baseoa/*; do ln -sfn "$f" "$dir/baseoa/"; done
  ln -sfn /usr/lib/ioquake3/ioquake3 "$dir/ioquake3.x86_64"
  for f in /usr/lib/ioquake3/renderer_*.so; do ln -sfn "$f" "$dir/"; done
  cp "$here/WolfMP.exe.sh" "$dir/WolfMP.exe"
  cp "$here/virtual-display.sh" "$dir/"
  chmod +x "$dir/WolfMP.exe"
}

record_demo() {
  target=$1
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/druvalo-record.XXXXXX")
  lay_out "$scratch"
  cp "$here/record-demo.cfg" "$scratch/Main/record.cfg"
  if ! DRUVALO_ENGINE_LIMIT=60 "$scratch/WolfMP.exe" +set r_mode 0 +exec record.cfg ||
     [ ! -s "$scratch/Main/demos/$demo" ]; then
    echo "FAILED: recording the demo failed; the engine said:" >&2
    tail -n 30 "$scratch/engine.log" >&2
    rm -rf "$scratch"
    return 1
  fi
  cp "$scratch/Main/demos/$demo" "$target"
  rm -rf "$scratch"
}

lay_out "$game"

# The cache key stands for the engine and data package versions and the
# recording script: a new version of any of them records the demo again.
key=$( { dpkg-query -W -f='${Package}=${Version}\n' ioquake3 'openarena*' 2>/dev/null || true
         cat "$here/record-demo.cfg"; } | md5sum | cut -c1-16)
key="demo-$key"
cached="$cache/$key/$demo"
if [ -s "$cached" ]; then
  cp "$cached" "$game/Main/demos/$demo"
else
  record_demo "$game/Main/demos/$demo"
  if mkdir -p "$cache/$key" 2>/dev/null && cp "$game/Main/demos/$demo" "$cached.$$" 2>/dev/null; then
    mv "$cached.$$" "$cached"
  fi
fi

# The user's own settings, as the game would have left them (CR LF lines).
printf '%s\r\n' \
  '// Return to Castle Wolfenstein MP settings of the test user' \
  'seta name "DruvaloTester"' \
  'seta r_gamma "1.3"' \
  'seta cl_maxpackets "42"' \
  'bind F12 "screenshot"' >"$game/Main/wolfconfig_mp.cfg"
ln -sfn wolfconfig_mp.cfg "$game/Main/q3config.cfg"
