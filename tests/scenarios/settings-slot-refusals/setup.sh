mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3" "$GAME/baseq3/demos/a.dm_67"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
cp "$dir/../../../dist/User Settings/"save*.sav "$APP/User Settings/"
# Slot 7 has been deleted; slot 8 was cut short (101 of its lines).
rm "$APP/User Settings/save7.sav"
awk "NR<=101" "$dir/../../../dist/User Settings/save1.sav" > "$APP/User Settings/save8.sav"
