touch "$GAME/WolfMP.exe"
printf '%s/\r\n' "$GAME" > "$APP/RTCW_path.ini"
