# Sourced by scenario setup.sh files: a Quake III game folder with the
# stand-in as quake3.exe, the 1.31 pak, demo x.dm_67, the user's
# configuration (also kept as $WORK/q3config.orig) and the path file.
cp "$BIN/gamesim" "$GAME/quake3.exe"
mkdir -p "$GAME/baseq3/demos"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta r_picmip "3"\nseta name "Player"\n' >"$GAME/baseq3/q3config.cfg"
cp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
