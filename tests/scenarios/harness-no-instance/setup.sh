mkdir -p "$GAME/baseq3"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3"
