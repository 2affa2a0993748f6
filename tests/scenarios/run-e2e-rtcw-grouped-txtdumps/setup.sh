# An RTCW game folder whose engine, like today's, saves console dumps only
# under names ending in ".txt".
cp "$BIN/gamesim" "$GAME/WolfMP.exe"
printf '# behave like ioquake3-family engines\n--modern\n--seed 11\n' >"$GAME/gamesim.ini"
mkdir -p "$GAME/Main/demos"
: >"$GAME/Main/demos/bench.dm_58"
printf 'seta r_picmip "2"\n' >"$GAME/Main/wolfconfig_mp.cfg"
printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
