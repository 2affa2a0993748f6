#!/bin/sh
# Installs what Druvalo needs to build, run and test on Debian (run as root).
set -e
PACKAGES="cmake ninja-build g++ pkg-config ccache qt6-base-dev qt6-charts-dev libxlsxwriter-dev \
libgtest-dev googletest xvfb xauth libgl1-mesa-dri fonts-dejavu-core libreoffice-calc-nogui"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
fi
