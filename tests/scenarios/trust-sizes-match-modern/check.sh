# Four runs beside the report, each with its frame-time figures.
. "$dir/../../data/trust/benchmark.sh"
csv="$APP/User Results/dvl_120602_191502.csv"
trust_check_raw_data "$APP/User Results/dvl_120602_191502.txt" "$csv" 4 || return 1
for col in 10 11 12 13; do
  [ "$(trust_csv_column "$csv" $col | grep -c '^[0-9][0-9.]*$')" = 4 ] || { echo "column $col lacks frame times"; return 1; }
done
