# An RTCW game folder with the stand-in as WolfMP.exe; the warning was
# switched off earlier (user1.ini).
cp "$BIN/gamesim" "$GAME/WolfMP.exe"
mkdir -p "$GAME/Main/demos"
: >"$GAME/Main/demos/bench.dm_58"
printf 'seta r_picmip "2"\nseta name "Wolf"\n' >"$GAME/Main/wolfconfig_mp.cfg"
cp "$GAME/Main/wolfconfig_mp.cfg" "$WORK/config.orig"
printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
