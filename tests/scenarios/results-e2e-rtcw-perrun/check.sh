. "$dir/../../data/results/e2e.sh"
e2e_check rtcw "$dir/../../data/results/e2e-rtcw-perrun-report.txt"
