[ "$(ls "$GAME/baseq3" | tr '\n' ' ')" = "demos dvl_3.lo pak7.pk3 " ] || { ls "$GAME/baseq3"; return 1; }
