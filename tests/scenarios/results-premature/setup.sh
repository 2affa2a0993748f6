# Grouped dumps; the game stopped before the High preset's second resolution.
. "$dir/../../data/results/fixture.sh"
q3_install
setup_record con3 3 "Normal High" "640x480 1024x768"
dump_list dvl_3.lo dvl_6.lo dvl_3.hi dvl_6.hi
dump dvl_3.lo 3 640 480 37.9 38.2 38.1
dump dvl_6.lo 6 1024 768 25.1 25.3
dump dvl_3.hi 3 640 480 30.1 30.2 30.3
