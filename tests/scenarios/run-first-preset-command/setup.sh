. "$dir/../../data/run/quake3-game.sh"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
