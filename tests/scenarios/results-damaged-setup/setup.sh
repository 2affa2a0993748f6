# A setup record whose results file line is gone.
. "$dir/../../data/results/fixture.sh"
q3_install
setup_record con3 1 "Normal" "640x480"
grep -v '^dvl_' "$data/dvl_setup.ini" >"$WORK/setup" && mv "$WORK/setup" "$data/dvl_setup.ini"
dump_list dvl_3.lo
dump dvl_3.lo 3 640 480 37.9
cp "$data/q3config.cfg" "$WORK/config.benchmark"
