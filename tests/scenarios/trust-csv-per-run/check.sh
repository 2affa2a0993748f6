# The raw-data file byte for byte, next to the report it belongs to.
cmp "$dir/expected.csv" "$APP/User Results/dvl_120602_191502.csv" || return 1
[ -s "$APP/User Results/dvl_120602_191502.txt" ] || { echo "no archived report"; return 1; }
