d="$GAME/baseq3"
cmp "$d/q3config.bak" "$d/q3config.cfg" || { echo "the configuration is not the backup byte for byte"; exit 1; }
[ "$(wc -c < "$d/q3config.cfg")" -eq 49 ] || { echo "unexpected size"; exit 1; }
cmp -s "$WORK/saved configs/other.cfg" "$d/q3config.cfg" && { echo "No still copied"; exit 1; }
[ "$(ls "$d" | tr '\n' ' ')" = "demos pak7.pk3 q3config.bak q3config.cfg " ] || { echo "stray files: $(ls "$d")"; exit 1; }
