. "$dir/../../data/run/quake3-game.sh"
cp "$dir/../../../dist/User Settings/"save*.sav "$APP/User Settings/"
# Slot 2: a saved set whose sound box line (line 92) closes the quote and adds
# a command, and slot 3 the same for the music box line (line 94).
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") } NR == 2 { $0 = "Edited by hand" }
     NR == 92 { $0 = "5\" ; quit ; \"" } { print }' \
  "$APP/User Settings/save1.sav" >"$APP/User Settings/save2.sav"
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") } NR == 2 { $0 = "Edited by hand" }
     NR == 94 { $0 = "7;quit" } { print }' \
  "$APP/User Settings/save1.sav" >"$APP/User Settings/save3.sav"
printf 'earlier\r\n' >"$GAME/baseq3/dvl_3.lo"
