[ ! -e "$GAME/baseq3/q3config.bak" ] || return 1
[ ! -e "$GAME/baseq3/dvl_setup.ini" ] || return 1
