# The configuration is the user's own again; the export only reads the
# benchmark's files, so they are all still there; the workbook holds the
# typed cells as a spreadsheet program reads them.
. "$dir/../../data/excel/check-workbook.sh"
data=$GAME/baseq3
cmp "$data/q3config.cfg" "$WORK/q3config.orig" || return 1
for f in dvl_setup.ini dvl_condump_list.ini dvl_0_1.lo dvl_3_2.max; do
  [ -f "$data/$f" ] || { echo "$f was removed"; return 1; }
done
check_workbook "$APP/User Results/dvl_120602_191502.xlsx" "$dir/expected.csv"
