#!/bin/sh
# Installs what Druvalo needs to build, run and test on Debian (run as root).
set -e
# Build: the compiler and tools, Qt 6 (Charts needs Qt OpenGL's CMake files) and
# libxlsxwriter (its link line asks for zlib), minizip to read the games' pak files.
# Tests: GoogleTest, a virtual display and a font for the window, LibreOffice Calc to read
# the written workbook, the shell tools the test scripts use (awk, diff, cmp, chattr), and
# clang with its libFuzzer and sanitizer runtimes for the fuzz targets of the file readers.
PACKAGES="cmake ninja-build g++ pkg-config ccache \
qt6-base-dev qt6-charts-dev libqt6opengl6-dev libxlsxwriter-dev zlib1g-dev libminizip-dev \
libgtest-dev googletest xvfb xauth libgl1-mesa-dri fonts-dejavu-core libreoffice-calc-nogui \
mawk diffutils findutils sed e2fsprogs clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
fi
