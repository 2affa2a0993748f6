. "$dir/../../data/excel/check-workbook.sh"
data=$GAME/Main
cmp "$data/wolfconfig_mp.cfg" "$WORK/config.orig" || return 1
[ -f "$data/dvl_0.lo.txt" ] && [ ! -e "$data/dvl_0.lo" ] || { echo "expected .txt dumps only"; return 1; }
check_workbook "$APP/User Results/dvl_120602_191502.xlsx" "$dir/expected.csv"
