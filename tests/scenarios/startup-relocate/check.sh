printf '%s/\r\n' "$GAME" | cmp - "$APP/Q3_path.ini"
