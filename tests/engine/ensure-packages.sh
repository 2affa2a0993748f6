#!/bin/sh
# Makes sure the engine and data the real-engine test needs are installed:
# Debian's ioquake3, the OpenArena data, Xvfb and Mesa's software renderer.
# Installs the missing ones with apt-get. Exit status 0 when all are there,
# 77 (with a "SKIPPED: ..." line) when they cannot be had, for example on a
# machine without a package registry or without root rights.
PACKAGES="ioquake3 openarena xvfb xauth libgl1-mesa-dri"

missing_packages() {
  missing=""
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
  done
  echo $missing
}

skip() {
  echo "SKIPPED: real-engine test: $1"
  exit 77
}

command -v dpkg-query >/dev/null 2>&1 || skip "not a Debian system (no dpkg-query), cannot install ioquake3 and OpenArena"
missing=$(missing_packages)
if [ -n "$missing" ]; then
  command -v apt-get >/dev/null 2>&1 || skip "packages missing ($missing) and no apt-get to install them"
  [ "$(id -u)" = 0 ] || skip "packages missing ($missing) and installing them needs root"
  echo "installing $missing (about 490 MB) ..."
  export DEBIAN_FRONTEND=noninteractive
  log=$(mktemp "${TMPDIR:-/tmp}/druvalo-engine-apt.XXXXXX")
  # The package lists may be stale or absent on a fresh machine: refresh them
  # when a plain install fails.
  if ! apt-get install -y -qq --no-install-recommends $missing >"$log" 2>&1; then
    apt-get update -qq >>"$log" 2>&1
    apt-get install -y -qq --no-install-recommends $missing >>"$log" 2>&1 ||
      skip "apt-get could not install $missing: $(tail -n 1 "$log"; rm -f "$log")"
  fi
  rm -f "$log"
  missing=$(missing_packages)
  [ -z "$missing" ] || skip "still missing after apt-get: $missing"
fi
for f in /usr/lib/ioquake3/ioquake3 /usr/lib/ioquake3/renderer_opengl1_x86_64.so /usr/lib/openarena/baseoa/pak0.pk3; do
  [ -e "$f" ] || { echo "FAILED: the installed packages lack $f"; exit 1; }
done
exit 0
