# A Quake III folder without results, and a spreadsheet program whose path
# was stored by an earlier locate.
mkdir -p "$GAME/baseq3" "$WORK/office"
: >"$GAME/quake3.exe"
: >"$GAME/baseq3/pak7.pk3"
printf 'seta name "Player"\n' >"$GAME/baseq3/q3config.cfg"
printf 'seta name "Backup"\n' >"$GAME/baseq3/q3config.bak"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
: >"$WORK/office/EXCEL.EXE"
printf '%s/office/EXCEL.EXE\r\n' "$WORK" >"$APP/e_path.ini"
