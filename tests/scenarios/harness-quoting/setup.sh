mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3" "$GAME/baseq3/demos/a b.dm_67"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
