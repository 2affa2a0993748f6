. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
: >"$APP/User Results/dvl_120602_191502.txt"
cp "$dir/../trust-csv-per-run/expected.csv" "$APP/User Results/dvl_120602_191502.csv"
