# Checks after a watched benchmark: the user's configuration is back byte for
# byte, no benchmark file is left in the data folder, and the report is
# archived. Sourced by check.sh files.
cmp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig" || { echo "configuration not restored"; return 1; }
left=$(ls "$GAME/baseq3" | grep '^dvl_')
[ -z "$left" ] || { echo "files left: $left"; return 1; }
[ -f "$APP/User Results/dvl_120602_191502.txt" ] || { echo "no archived report"; return 1; }
