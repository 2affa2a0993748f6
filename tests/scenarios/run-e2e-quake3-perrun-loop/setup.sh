# A Quake III game folder; the stand-in stops the endless loop after 9 plays.
cp "$BIN/gamesim" "$GAME/quake3.exe"
printf -- '--max-plays 9\n' >"$GAME/gamesim.ini"
mkdir -p "$GAME/baseq3/demos"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta r_picmip "3"\n' >"$GAME/baseq3/q3config.cfg"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
