# A Quake III game folder with the stand-in as quake3.exe, one demo, the
# user's own configuration, and a stored spreadsheet program path.
cp "$BIN/gamesim" "$GAME/quake3.exe"
mkdir -p "$GAME/baseq3/demos" "$WORK/office"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta r_picmip "3"\nseta name "Player"\nseta r_mode "4"\n' >"$GAME/baseq3/q3config.cfg"
cp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
: >"$WORK/office/soffice"
printf '%s/office/soffice\r\n' "$WORK" >"$APP/e_path.ini"
