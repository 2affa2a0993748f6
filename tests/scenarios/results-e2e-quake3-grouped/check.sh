. "$dir/../../data/results/e2e.sh"
e2e_check quake3 "$dir/../../data/results/e2e-quake3-grouped-report.txt"
