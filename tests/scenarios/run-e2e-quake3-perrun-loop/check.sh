# Nine plays: 1..3 and 7..9 at mode 1, 4..6 at mode 6 (warm-up and two runs
# each); the High dumps exist, Maximum was never reached.
. "$dir/../../data/run/check-dumps.sh"
data=$GAME/baseq3
for n in dvl_1_1.hi dvl_1_2.hi dvl_6_1.hi dvl_6_2.hi; do
  [ -f "$data/$n" ] || { echo "missing $n"; return 1; }
  [ "$(grep -c ' fps$' "$data/$n")" = 1 ] || { echo "$n: not one result"; return 1; }
done
grep -q '^MODE: 6, 1024 x 768 fullscreen$' "$data/dvl_6_1.hi" || return 1
[ ! -e "$data/dvl_1_1.max" ] || { echo "the loop reached Maximum"; return 1; }
has_line "$data/dvl_master.cfg" 'Set done6 "vstr dump6_2; Clear; vstr bench1"' || return 1
has_line "$data/q3config.cfg" 'seta r_picmip "1"' || return 1
