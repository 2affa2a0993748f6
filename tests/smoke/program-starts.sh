#!/bin/sh
# Starts a built program from a copy of the program folder with a prepared game
# folder, on Qt's offscreen platform; it must still be running after a few
# seconds (its window shown, waiting for the user), and then ends on TERM.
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
QT_QPA_PLATFORM=offscreen "$work/app/$name" >"$work/out.txt" 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "$name ended by itself (exit $?):"
  cat "$work/out.txt"
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
echo "$name started and kept its window open"
exit 0
