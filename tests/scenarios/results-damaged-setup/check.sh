data=$GAME/baseq3
for f in dvl_setup.ini dvl_condump_list.ini dvl_3.lo q3config.bak; do
  [ -f "$data/$f" ] || { echo "$f was removed"; return 1; }
done
cmp "$data/q3config.cfg" "$WORK/config.benchmark" || return 1
[ -z "$(ls "$APP/User Results")" ] || { echo "a report was archived"; return 1; }
