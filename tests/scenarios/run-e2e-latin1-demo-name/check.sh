. "$dir/../../data/results/e2e.sh"
name=$(printf 'd\351mo')
grep -q "demo $name;" "$WORK/dumps/dvl_master.cfg" || { echo "the script does not name the demo by its bytes"; return 1; }
report="$APP/User Results/dvl_120602_191502.txt"
grep -q "DEMO:  $name" "$report" || { echo "the report does not name the demo"; return 1; }
grep -q "AVERAGE FPS" "$report" || { echo "the stand-in played nothing"; return 1; }
cmp "$GAME/baseq3/q3config.cfg" "$WORK/config.orig" || return 1
