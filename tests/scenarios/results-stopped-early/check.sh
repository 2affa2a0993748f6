data=$GAME/baseq3
report="$APP/User Results/dvl_120602_191502.txt"
[ "$(tail -c 26 "$report")" = " (1024x768)  25.1,  25.3, " ] || { echo "report does not end with the open row"; od -c "$report" | tail -3; return 1; }
cmp "$data/q3config.cfg" "$WORK/config.orig" || return 1
[ -z "$(ls "$data" | grep '^dvl_')" ] || { echo "dvl_ files left"; ls "$data"; return 1; }
