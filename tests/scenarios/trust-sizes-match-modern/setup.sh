# A Quake III game folder with the stand-in behaving as a current engine:
# ".txt" dumps and result lines with frame times.
cp "$BIN/gamesim" "$GAME/quake3.exe"
printf '%s\n' '--modern' >"$GAME/gamesim.ini"
mkdir -p "$GAME/baseq3/demos"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta name "Player"\n' >"$GAME/baseq3/q3config.cfg"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
