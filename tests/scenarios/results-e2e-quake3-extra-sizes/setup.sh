. "$dir/../../data/results/e2e.sh"
# A current engine that names its driver; it reports 1280x720 as 1280x800 so
# the size check has a wrong row to find among the extra sizes.
e2e_install quake3 --modern --gl StandIn-GL --wrong-mode 1280x720=1280x800
