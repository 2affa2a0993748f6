#!/bin/sh
# The Windows check: cross-builds the logic, gamesim and the unit tests for
# 64-bit Windows with Debian's mingw-w64 and runs the unit tests under Wine
# (CMake preset windows-check, build folder build-windows/). Installs the
# compiler, Wine and GoogleTest's sources from Debian when missing (as root).
set -e
cd "$(dirname "$0")/.."

PACKAGES="cmake ninja-build ccache googletest g++-mingw-w64-x86-64-posix wine wine64"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
fi

# Wine without a display and without its messages, in a prefix of its own
# under the build folder (the preset's emulator setting names the same one).
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$PWD/build-windows/wine-prefix"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  if ! wine wineboot --init >build-windows/wineboot.log 2>&1; then
    cat build-windows/wineboot.log
    exit 1
  fi
fi
# One Wine server for the whole check, ended when it is over. Wine's own
# services start here, apart from the tests: started by a test, they would
# hold its output open and CTest would wait for them.
wineserver -p 2>/dev/null || true  # (already running: kept)
trap 'wineserver -k 2>/dev/null || true' EXIT
wine wineboot >>build-windows/wineboot.log 2>&1 </dev/null

cmake --preset windows-check
cmake --build --preset windows-check
# Under Wine a test's process now and then fails to start at all (it ends at
# once with no output while another starts beside it): such a test gets a
# second start. A test that fails on its own merits fails twice.
ctest --preset windows-check --repeat until-pass:2
