# A Quake III game folder with the stand-in as quake3.exe, one demo and the
# user's own configuration.
cp "$BIN/gamesim" "$GAME/quake3.exe"
mkdir -p "$GAME/baseq3/demos"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta r_picmip "3"\nseta name "Player"\nseta r_mode "4"\n' >"$GAME/baseq3/q3config.cfg"
cp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
