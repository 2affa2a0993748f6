[ "$(cat "$GAME/Main/wolfconfig_mp.cfg")" = "$(printf 'seta name "me"\r')" ] || { echo "configuration changed"; exit 1; }
