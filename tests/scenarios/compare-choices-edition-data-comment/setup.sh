. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
res="$APP/User Results"
h='edition,preset,resolution,width,height,run,frames,seconds,fps'
report() { printf 'Druvalo Results\r\n\r\n      FILE:  %s\r\nSTART TIME:  x\r\n   COMMENT:  %s\r\n' "$1" "$2" >"$res/$1"; }
trust_lines "$res/dvl_120602_191502.csv" "$h" quake3,Normal,640x480,640,480,1,1260,30.0,42.0
report dvl_120602_191502.txt "stock driver"
trust_lines "$res/dvl_121002_200000.csv" "$h" quake3,Normal,640x480,640,480,1,1260,30.0,44.0
report dvl_121002_200000.txt "new driver, vsync off"
trust_lines "$res/dvl_121102_200000.csv" "$h" rtcw,Normal,640x480,640,480,1,1260,30.0,90.0
report dvl_121102_200000.txt "the other game"
trust_lines "$res/dvl_121202_200000.csv" "$h"
report dvl_121202_200000.txt "stopped before the first run"
