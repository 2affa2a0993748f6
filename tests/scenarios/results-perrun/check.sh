# The archived report is byte for byte the expected one; the configuration is
# the user's backup again; every "dvl_" file is gone, other files stay.
data=$GAME/baseq3
cmp "$APP/User Results/dvl_120602_191502.txt" "$dir/../../data/results/perrun-report.txt" || return 1
cmp "$data/q3config.cfg" "$WORK/q3config.orig" || return 1
cmp "$data/q3config.bak" "$WORK/q3config.orig" || return 1
[ -z "$(ls "$data" | grep '^dvl_')" ] || { echo "dvl_ files left:"; ls "$data"; return 1; }
[ -f "$data/DVL_upper.txt" ] && [ -f "$data/mydvl_x.cfg" ] || { echo "a file not made by the benchmark was removed"; return 1; }
