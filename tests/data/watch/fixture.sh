# A Quake III game folder for the watched-benchmark scenarios, and what the
# game writes while it plays, kept aside in $WORK/staged for the scripts'
# game-writes lines. Sourced by setup.sh files (WORK, APP, GAME set).
#
# The benchmark the scripts ask for: Normal only, 640x480 and 1024x768, two
# runs, one result per dump: dvl_3_1.lo dvl_3_2.lo dvl_6_1.lo dvl_6_2.lo.
. "$dir/../../data/results/fixture.sh"
mkdir -p "$GAME/baseq3/demos"
: >"$GAME/quake3.exe"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
# The user's own configuration, CR LF and all, kept to compare byte for byte.
printf 'seta r_picmip "3"\r\nseta name "Player"\r\nseta r_mode "4"\r\n// last line without end' >"$GAME/baseq3/q3config.cfg"
cp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
printf 'N16U68XH467\r\n' >"$APP/user1.ini"
data=$WORK/staged
mkdir -p "$data"
dump dvl_3_1.lo 3 640 480 40.1
dump dvl_3_2.lo 3 640 480 40.3
dump dvl_6_1.lo 6 1024 768 30.2
dump dvl_6_2.lo 6 1024 768 30.4
# The configuration as the game leaves it: the benchmark's values.
printf 'seta r_picmip "1"\nseta r_mode "6"\n' >"$data/q3config.cfg"
