# A Quake III game folder with the stand-in as quake3.exe; the stand-in
# reports 800 x 600 whenever the benchmark asks for video mode 3 (640x480).
cp "$BIN/gamesim" "$GAME/quake3.exe"
printf '%s\n' '--wrong-mode 3=800x600' >"$GAME/gamesim.ini"
mkdir -p "$GAME/baseq3/demos"
: >"$GAME/baseq3/pak7.pk3"
: >"$GAME/baseq3/demos/x.dm_67"
printf 'seta name "Player"\n' >"$GAME/baseq3/q3config.cfg"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
# An older archived report and its raw data: the report list shows reports only.
: >"$APP/User Results/dvl_010102_101010.txt"
: >"$APP/User Results/dvl_010102_101010.csv"
: >"$APP/User Results/dvl_010102_101010.xlsx"
