mkdir -p "$GAME/baseq3"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak1.pk3" "$GAME/baseq3/PAK7.PK3"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
