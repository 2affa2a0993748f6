. "$dir/../../data/results/e2e.sh"
e2e_install quake3 --modern --timedemo-log --frames 300 --stutter 50=60
