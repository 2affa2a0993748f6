# RTCW, grouped dumps; the configuration backup is gone and the program folder
# has no "User Results".
. "$dir/../../data/results/fixture.sh"
rtcw_install
setup_record con3 2 "Normal Custom" "1024x768"
dump_list dvl_6.lo dvl_6.cus
dump dvl_6.lo 6 1024 768 25.1 25.4
dump dvl_6.cus 6 1024 768 19.9
rm "$data/wolfconfig_mp.bak"
cp "$data/wolfconfig_mp.cfg" "$WORK/config.benchmark"
rmdir "$APP/User Results"
