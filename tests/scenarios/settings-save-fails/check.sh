# The folder is still there and no temporary file was left behind.
[ -d "$APP/User Settings/save3.sav" ] || exit 1
[ "$(ls "$APP/User Settings" | wc -l)" -eq 9 ] || { ls "$APP/User Settings"; exit 1; }
