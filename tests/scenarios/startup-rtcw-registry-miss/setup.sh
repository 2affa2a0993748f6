: > "$APP/RTCW_path.ini"
