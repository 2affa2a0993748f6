mkdir -p "$GAME/baseq3"
touch "$GAME/quake3.exe"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
