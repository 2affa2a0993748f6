mkdir -p "$GAME/baseq3/demos"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
cp "$dir/../../../dist/User Settings/"save*.sav "$APP/User Settings/"
# Slot 3's name is taken by a folder, so the slot cannot be written.
rm "$APP/User Settings/save3.sav"
mkdir "$APP/User Settings/save3.sav"
