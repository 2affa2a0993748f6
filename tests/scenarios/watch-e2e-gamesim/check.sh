# The report holds the stand-in's figures for both presets; the configuration
# is the user's own again and the data folder is clean.
cmp "$GAME/baseq3/q3config.cfg" "$WORK/q3config.orig" || { echo "configuration not restored"; return 1; }
left=$(ls "$GAME/baseq3" | grep '^dvl_')
[ -z "$left" ] || { echo "files left: $left"; return 1; }
report="$APP/User Results/dvl_120602_191502.txt"
[ -f "$report" ] || { echo "no archived report"; return 1; }
grep -q "NORMAL Configuration File Settings:" "$report" || { echo "no Normal section"; return 1; }
grep -q "MAX Configuration File Settings:" "$report" || { echo "no Maximum section"; return 1; }
[ "$(grep -c "AVERAGE FPS" "$report")" = 4 ] || { echo "expected four averaged rows"; cat "$report"; return 1; }
