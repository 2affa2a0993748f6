data=$GAME/baseq3
[ "$(ls "$data" | tr '\n' ' ')" = "demos dvl_condump_list.ini dvl_cont_hi.cfg dvl_hi.cfg dvl_master.cfg pak7.pk3 q3config.cfg " ] || { ls "$data"; return 1; }
[ ! -e "$APP/user1.ini" ] || return 1
