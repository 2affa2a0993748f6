data=$GAME/baseq3
[ "$(ls "$data" | grep '^dvl_' | tr '\n' ' ')" = "dvl_condump_list.ini dvl_cont_custom.cfg dvl_cont_max.cfg dvl_custom.cfg dvl_master.cfg dvl_max.cfg dvl_setup.ini " ] || { ls "$data"; return 1; }
