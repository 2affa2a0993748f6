# Nothing was restored or written.
[ "$(cat "$GAME/baseq3/q3config.cfg")" = 'seta name "Player"' ] || { echo "config changed"; return 1; }
printf '%s/office/EXCEL.EXE\r\n' "$WORK" | cmp - "$APP/e_path.ini" || return 1
[ -z "$(ls "$APP/User Results")" ] || { echo "something written to User Results"; return 1; }
