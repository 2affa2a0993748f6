. "$dir/../../data/results/e2e.sh"
e2e_install quake3 --modern
