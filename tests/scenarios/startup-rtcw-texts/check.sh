printf '%s/\r\n' "$GAME" | cmp - "$APP/RTCW_path.ini"
