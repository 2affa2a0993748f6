mkdir -p "$GAME/baseq3" "$WORK/other/baseq3"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak5.pk3" "$WORK/other/quake3.exe"
