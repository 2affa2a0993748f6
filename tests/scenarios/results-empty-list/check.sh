data=$GAME/baseq3
cmp "$data/q3config.cfg" "$WORK/config.orig" || return 1
[ -z "$(ls "$data" | grep '^dvl_')" ] || { echo "dvl_ files left"; ls "$data"; return 1; }
[ "$(wc -l <"$APP/User Results/dvl_120602_191502.txt")" = 13 ] || { echo "report is not head and setup only"; return 1; }
