. "$dir/../../data/run/check-dumps.sh"
data=$GAME/baseq3
cmp "$data/q3config.bak" "$WORK/q3config.orig" || return 1
has_line "$data/dvl_setup.ini" "again" || return 1
has_line "$data/dvl_setup.ini" "dvl_120602_191502.txt" || return 1
[ ! -e "$data/dvl_3.lo" ] || { echo "earlier dump left"; return 1; }
