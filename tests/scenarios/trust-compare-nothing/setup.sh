# An archive that holds a report from before raw data was kept, no CSV.
. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
: >"$APP/User Results/dvl_120602_191502.txt"
