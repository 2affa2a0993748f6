#!/bin/sh
# Starts a built program from a copy of the program folder with a prepared game
# folder, on Qt's offscreen platform; it must show its window (it prints
# "shown" then, being asked to by DRUVALO_SHOWN_NOTICE) and keep running,
# waiting for the user, and then end on TERM. The chart library is loaded only
# when a chart is first needed: a program that has just shown its window has
# not mapped it (checked where the system lists a process's mappings).
set -u
program=$1
name=$(basename "$program")
work=$(mktemp -d "${TMPDIR:-/tmp}/druvalo-smoke.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")" "$work/app"
mkdir -p "$work/game/baseq3/demos" "$work/game/Main/demos"
touch "$work/game/quake3.exe" "$work/game/WolfMP.exe" "$work/game/baseq3/pak7.pk3"
printf '%s/\r\n' "$work/game" > "$work/app/Q3_path.ini"
printf '%s/\r\n' "$work/game" > "$work/app/RTCW_path.ini"
QT_QPA_PLATFORM=offscreen DRUVALO_SHOWN_NOTICE=1 "$work/app/$name" >"$work/out.txt" 2>&1 &
pid=$!
# Up to 40 s for the window, checked every 0.05 s.
tries=0
until grep -qx shown "$work/out.txt"; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "$name ended by itself (exit $?) before its window was shown:"
    cat "$work/out.txt"
    exit 1
  fi
  tries=$((tries + 1))
  if [ $tries -ge 800 ]; then
    kill "$pid"
    echo "$name did not show its window within 40 s:"
    cat "$work/out.txt"
    exit 1
  fi
  sleep 0.05
done
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "$name ended by itself (exit $?) after showing its window:"
  cat "$work/out.txt"
  exit 1
fi
if [ -r "/proc/$pid/maps" ] && grep -qi 'charts' "/proc/$pid/maps"; then
  echo "$name loaded the chart library before any chart was needed:"
  grep -i 'charts' "/proc/$pid/maps" | awk '{print $NF}' | sort -u
  kill "$pid"
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
echo "$name showed its window and kept it open"
exit 0
