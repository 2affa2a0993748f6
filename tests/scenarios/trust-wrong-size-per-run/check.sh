# The raw runs sit beside the report with the report's frame rates; each
# 640x480 run records the size the game really used; the report itself is
# the plain report.
. "$dir/../../data/trust/benchmark.sh"
report="$APP/User Results/dvl_120602_191502.txt"
csv="$APP/User Results/dvl_120602_191502.csv"
trust_check_raw_data "$report" "$csv" 8 || return 1
[ "$(tr -d '\r' <"$csv" | grep -c ',640x480,800,600,')" = 4 ] || { echo "640x480 runs lack 800x600"; return 1; }
[ "$(tr -d '\r' <"$csv" | grep -c ',320x240,320,240,')" = 4 ] || { echo "320x240 runs lack their size"; return 1; }
has_size_rows=$(tr -d '\r' <"$report" | grep -c '^  (800x600) ')
[ "$has_size_rows" = 2 ] || { echo "report rows differ"; return 1; }
! grep -q 'measured\|fps,' "$report" || { echo "the report carries added text"; return 1; }
