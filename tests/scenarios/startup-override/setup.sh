mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak6.pk3"
touch "$GAME/baseq3/demos/a.dm_67" "$GAME/baseq3/demos/b.dm_66" "$GAME/baseq3/demos/c.txt"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
