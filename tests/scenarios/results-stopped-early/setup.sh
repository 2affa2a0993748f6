# Per-run, three runs asked, but the list ends after two runs of the second
# resolution.
. "$dir/../../data/results/fixture.sh"
q3_install
setup_record con1 3 "Maximum" "640x480 1024x768"
dump_list dvl_3_1.max dvl_3_2.max dvl_3_3.max dvl_6_1.max dvl_6_2.max
dump dvl_3_1.max 3 640 480 37.9
dump dvl_3_2.max 3 640 480 38.2
dump dvl_3_3.max 3 640 480 38.1
dump dvl_6_1.max 6 1024 768 25.1
dump dvl_6_2.max 6 1024 768 25.3
