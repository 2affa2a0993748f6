. "$dir/../../data/results/fixture.sh"
q3_install
setup_record con3 1 "Normal" "640x480"
: >"$data/dvl_condump_list.ini"
