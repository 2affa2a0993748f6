# The accepted pick is stored; the export never ran: the configuration and the
# benchmark's files are as they were, no workbook.
printf '%s/office/EXCEL.EXE\r\n' "$WORK" | cmp - "$APP/e_path.ini" || return 1
[ "$(cat "$GAME/baseq3/q3config.cfg")" = 'seta name "Player"' ] || { echo "config changed"; return 1; }
[ -f "$GAME/baseq3/dvl_setup.ini" ] || return 1
[ -z "$(ls "$APP/User Results")" ] || { echo "something written to User Results"; return 1; }
