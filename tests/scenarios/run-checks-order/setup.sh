. "$dir/../../data/run/quake3-game.sh"
# The executable is stored as "Quake3.exe": the folder check wants "quake3.exe".
mv "$GAME/quake3.exe" "$GAME/Quake3.exe"
printf 'earlier\r\n' >"$GAME/baseq3/dvl_3.lo"
