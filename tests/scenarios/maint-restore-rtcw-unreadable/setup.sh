mkdir -p "$GAME/Main/demos"
touch "$GAME/WolfMP.exe"
printf 'seta name "me"\r\n' > "$GAME/Main/wolfconfig_mp.cfg"
printf '%s/\r\n' "$GAME" > "$APP/RTCW_path.ini"
