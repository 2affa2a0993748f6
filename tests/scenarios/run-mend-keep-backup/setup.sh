. "$dir/../../data/run/quake3-game.sh"
# An earlier benchmark ran but its results were never generated: the game
# changed the configuration, the backup holds the user's own.
data=$GAME/baseq3
cp "$WORK/q3config.orig" "$data/q3config.bak"
printf 'seta r_picmip "0"\nseta name "Player"\n' >"$data/q3config.cfg"
printf 'con3\r\nx\r\n1\r\nNormal\r\n1\r\n640x480\r\n3\r\ndvl_010203_040506.txt\r\nold\r\n\r\n' >"$data/dvl_setup.ini"
printf 'dvl_3.lo\r\n' >"$data/dvl_condump_list.ini"
printf 'MODE: 3, 640 x 480 fullscreen\n' >"$data/dvl_3.lo"
