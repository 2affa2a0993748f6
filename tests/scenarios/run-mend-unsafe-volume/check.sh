# Nothing was deleted or written by the refused runs.
[ "$(ls "$GAME/baseq3" | tr '\n' ' ')" = "demos dvl_3.lo pak7.pk3 q3config.cfg " ] || { ls "$GAME/baseq3"; return 1; }
