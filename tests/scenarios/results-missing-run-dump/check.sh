data=$GAME/baseq3
cmp "$data/q3config.cfg" "$WORK/config.orig" || return 1
[ -z "$(ls "$data" | grep '^dvl_')" ] || { echo "dvl_ files left"; ls "$data"; return 1; }
tr -d '\r' <"$APP/User Results/dvl_120602_191502.txt" | grep -qx '  Normal 1024x768: dvl_6_2.hi is missing; the benchmark stopped before run 2.' && { echo "wrong preset named"; return 1; }
tr -d '\r' <"$APP/User Results/dvl_120602_191502.txt" | grep -qx '  High 1024x768: dvl_6_2.hi is missing; the benchmark stopped before run 2.' || { echo "missing dump not named in the report"; return 1; }
