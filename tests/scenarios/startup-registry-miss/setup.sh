mkdir -p "$GAME/baseq3"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak6.pk3"
