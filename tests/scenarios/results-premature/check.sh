data=$GAME/baseq3
report="$APP/User Results/dvl_120602_191502.txt"
[ "$(tail -n 1 "$report")" = "$(printf '  (640x480)  30.1,  30.2,  30.3,   AVERAGE FPS:   30.20\r')" ] || { echo "report does not end with the last row"; cat "$report"; return 1; }
cmp "$data/q3config.cfg" "$WORK/config.orig" || return 1
cmp "$data/q3config.bak" "$WORK/config.orig" || return 1
[ -z "$(ls "$data" | grep '^dvl_')" ] || { echo "dvl_ files left"; ls "$data"; return 1; }
