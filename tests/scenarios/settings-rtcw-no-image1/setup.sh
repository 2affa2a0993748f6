mkdir -p "$GAME/Main/demos"
touch "$GAME/WolfMP.exe" "$GAME/Main/demos/x.dm_58"
printf '%s/\r\n' "$GAME" > "$APP/RTCW_path.ini"
cp "$dir/../../../dist/User Settings/"save*.sav "$APP/User Settings/"
