# The raw-data file byte for byte: three runs, the last row without spread.
cmp "$dir/expected.csv" "$APP/User Results/dvl_120602_191502.csv" || return 1
