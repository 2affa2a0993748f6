. "$dir/../../data/run/check-dumps.sh"
[ "$(od -An -c "$APP/user1.ini" | tr -d ' \n')" = 'N16U68XH467\r\n' ] || { od -c "$APP/user1.ini"; return 1; }
data=$GAME/baseq3
cmp "$data/q3config.bak" "$WORK/q3config.orig" || return 1
has_line "$data/dvl_setup.ini" "No Comment" && { echo "comment should be empty"; return 1; }
[ "$(tr -d '\r' <"$data/dvl_setup.ini" | tail -n 1)" = "" ] || return 1
