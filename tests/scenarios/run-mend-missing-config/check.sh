[ "$(ls "$GAME/baseq3" | tr '\n' ' ')" = "demos pak7.pk3 " ] || { ls "$GAME/baseq3"; return 1; }
