# A Quake III data folder as a finished per-run benchmark leaves it: two
# presets, two resolutions, two runs; dumps with LF (classic) and CR LF line
# ends; one dump saved as NAME.txt; the benchmark's config and the user's
# backup; an older report in the archive.
data=$GAME/baseq3
mkdir -p "$data/demos"
touch "$GAME/quake3.exe" "$data/pak7.pk3" "$data/demos/x.dm_67"
printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
printf 'con1\r\nx\r\n2\r\nNormal\r\nHigh\r\n2\r\n640x480\r\n1024x768\r\n2\r\ndvl_120602_191502.txt\r\nFriday, December 06, 2002  07:15:02 PM\r\nnew driver\r\n' >"$data/dvl_setup.ini"
printf 'dvl_3_1.lo\r\ndvl_3_2.lo\r\ndvl_6_1.lo\r\ndvl_6_2.lo\r\ndvl_3_1.hi\r\ndvl_3_2.hi\r\ndvl_6_1.hi\r\ndvl_6_2.hi\r\n' >"$data/dvl_condump_list.ini"
dump() { printf 'MODE: %s, %s x %s fullscreen\n1260 frames, 33.2 seconds: %s fps\n' "$2" "$3" "$4" "$5" >"$data/$1"; }
dump dvl_3_1.lo 3 640 480 37.9
dump dvl_3_2.lo 3 640 480 38.2
dump dvl_6_1.lo 6 1024 768 25.1
printf 'MODE: 6, 1024 x 768 fullscreen\r\n1260 frames, 50.2 seconds: 25.3 fps\r\n' >"$data/dvl_6_2.lo"
dump dvl_3_1.hi 3 640 480 137.9
dump dvl_3_2.hi 3 640 480 7.9
dump dvl_6_1.hi 6 1024 768 10.05
dump dvl_6_2.hi.txt 6 1024 768 10.06
printf 'timedemo 1\r\n' >"$data/dvl_master.cfg"
printf 'seta r_picmip "0"\r\n' >"$data/q3config.cfg"
printf 'seta r_picmip "3"\r\nseta name "Player"\r\n' >"$data/q3config.bak"
cp "$data/q3config.bak" "$WORK/q3config.orig"
printf 'keep\r\n' >"$data/DVL_upper.txt"
printf 'keep\r\n' >"$data/mydvl_x.cfg"
printf 'old report\r\n' >"$APP/User Results/dvl_010101_101010.txt"
