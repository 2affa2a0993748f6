# A Return to Castle Wolfenstein folder whose stand-in behaves like today's
# engines (dumps saved only as .txt, today's result and mode lines), one demo,
# the user's own configuration, and a stored spreadsheet program path.
cp "$BIN/gamesim" "$GAME/WolfMP.exe"
printf '%s\n' '--modern' >"$GAME/gamesim.ini"
mkdir -p "$GAME/Main/demos" "$WORK/office"
: >"$GAME/Main/demos/bench.dm_60"
printf 'seta name "Wolf"\nseta r_mode "3"\n' >"$GAME/Main/wolfconfig_mp.cfg"
cp "$GAME/Main/wolfconfig_mp.cfg" "$WORK/config.orig"
printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"
: >"$WORK/office/localc"
printf '%s/office/localc\r\n' "$WORK" >"$APP/e_path.ini"
