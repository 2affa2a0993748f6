[ "$(ls "$GAME/baseq3" | tr '\n' ' ')" = "DVL_other.txt demos pak7.pk3 q3config.cfg " ] || { ls "$GAME/baseq3"; return 1; }
