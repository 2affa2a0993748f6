. "$dir/../../data/results/e2e.sh"
e2e_check quake3 "$dir/expected-report.txt" || return 1
# The script ran the extra sizes with r_mode -1 and the custom size.
grep -q 'Set bench1920x1080 "r_mode -1; r_customwidth 1920; r_customheight 1080;wait;vid_restart;' \
  "$WORK/dumps/dvl_master.cfg" || { echo "no r_mode -1 block for 1920x1080"; return 1; }
tr -d '\r' <"$WORK/dumps/dvl_condump_list.ini" >"$WORK/list"
printf 'dvl_3.lo\ndvl_1920x1080.lo\ndvl_1280x720.lo\n' | diff - "$WORK/list" || { echo "dump list differs"; return 1; }
cmp "$dir/expected.csv" "$APP/User Results/dvl_120602_191502.csv" || return 1
return 0
