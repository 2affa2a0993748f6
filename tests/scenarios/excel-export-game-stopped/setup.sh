# The stand-in stops like an interrupted game after four demo plays, before
# the dump of the second resolution.
cp "$BIN/gamesim" "$GAME/quake3.exe"
printf '%s\n' '--max-plays 4' >"$GAME/gamesim.ini"
mkdir -p "$GAME/baseq3/demos" "$WORK/office"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta name "Player"\n' >"$GAME/baseq3/q3config.cfg"
cp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
: >"$WORK/office/soffice"
printf '%s/office/soffice\r\n' "$WORK" >"$APP/e_path.ini"
