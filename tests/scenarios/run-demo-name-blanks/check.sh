. "$dir/../../data/run/check-dumps.sh"
has_line "$GAME/baseq3/dvl_master.cfg" 'Set bench3a "wait; wait; demo my demo; set nextdemo vstr bench3b"' || return 1
[ "$(tr -d '\r' <"$GAME/baseq3/dvl_setup.ini" | sed -n 2p)" = "my demo" ] || return 1
