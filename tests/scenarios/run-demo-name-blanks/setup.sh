. "$dir/../../data/run/quake3-game.sh"
rm "$GAME/baseq3/demos/x.dm_67"
: >"$GAME/baseq3/demos/my demo.v2.dm_67"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
