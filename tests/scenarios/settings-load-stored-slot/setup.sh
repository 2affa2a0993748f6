mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3" "$GAME/baseq3/demos/a.dm_67" "$GAME/baseq3/demos/b.dm_67"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
cp "$dir/../../../dist/User Settings/"save*.sav "$APP/User Settings/"
# Slot 6: a 102-line file with other labels, odd values and a demo number past
# the list. Slot 7: the second demo and the .txt dump switch on line 104.
cp "$dir/save6.sav" "$dir/save7.sav" "$APP/User Settings/"
