mkdir -p "$GAME/Main/demos"
touch "$GAME/WolfMP.exe"
printf '%s/\r\n' "$GAME" > "$APP/RTCW_path.ini"
