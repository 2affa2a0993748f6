mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak0.pk3" "$GAME/baseq3/pak7.pk3" "$GAME/baseq3/demos/one.dm_67"
