mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
