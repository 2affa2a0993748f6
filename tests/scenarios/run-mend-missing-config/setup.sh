. "$dir/../../data/run/quake3-game.sh"
rm "$GAME/baseq3/q3config.cfg"
printf 'earlier\r\n' >"$GAME/baseq3/dvl_3.lo"
