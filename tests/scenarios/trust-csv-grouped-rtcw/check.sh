# The raw-data file byte for byte, named after the report.
cmp "$dir/expected.csv" "$APP/User Results/rtcw_dvl_120602_191502.csv" || return 1
[ -s "$APP/User Results/rtcw_dvl_120602_191502.txt" ] || { echo "no archived report"; return 1; }
