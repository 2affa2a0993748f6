# The saved slot, byte for byte; nothing else left in the slot folder.
cmp "$APP/User Settings/save3.sav" "$dir/save3.expected.sav" || exit 1
[ "$(ls "$APP/User Settings" | wc -l)" -eq 9 ] || { ls "$APP/User Settings"; exit 1; }
