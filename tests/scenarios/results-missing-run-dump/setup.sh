# Per-run, two runs: the first dump has no mode line, the second resolution's
# second run was never written (the game was stopped).
. "$dir/../../data/results/fixture.sh"
q3_install
setup_record con1 2 "High" "640x480 1024x768"
dump_list dvl_3_1.hi dvl_3_2.hi dvl_6_1.hi dvl_6_2.hi
printf '1260 frames, 33.2 seconds: 40.1 fps\n' >"$data/dvl_3_1.hi"
dump dvl_3_2.hi 3 640 480 40.4
dump dvl_6_1.hi 6 1024 768 31.0
