data=$GAME/Main
report="$APP/User Results/rtcw_dvl_120602_191502.txt"
[ -f "$report" ] || { echo "no archived report"; return 1; }
cmp "$report" "$data/rtcw_dvl_120602_191502.txt" || return 1
cmp "$data/wolfconfig_mp.cfg" "$WORK/config.benchmark" || return 1
[ -z "$(ls "$data" | grep '^dvl_')" ] || { echo "dvl_ files left"; ls "$data"; return 1; }
