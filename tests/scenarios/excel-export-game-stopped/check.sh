. "$dir/../../data/excel/check-workbook.sh"
cmp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig" || return 1
[ ! -e "$GAME/baseq3/dvl_3.lo" ] || { echo "the stand-in wrote the second dump"; return 1; }
check_workbook "$APP/User Results/dvl_120602_191502.xlsx" "$dir/expected.csv"
