# Two archived results with their raw data (the second machine is faster at
# High 640x480 and lacks Normal 1024x768; its High 1024x768 is noisy), a raw
# data file that is damaged, and a game folder to start with.
. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
res="$APP/User Results"
: >"$res/dvl_120602_191502.txt"
: >"$res/dvl_121002_200000.txt"
cp "$dir/../trust-csv-per-run/expected.csv" "$res/dvl_120602_191502.csv"
h='edition,preset,resolution,width,height,run,frames,seconds,fps'
trust_lines "$res/dvl_121002_200000.csv" "$h" \
  quake3,Normal,640x480,640,480,1,1260,30.0,42.0 \
  quake3,Normal,640x480,640,480,2,1260,30.0,42.1 \
  quake3,High,640x480,640,480,1,1260,31.4,40.1 \
  quake3,High,1024x768,1024,768,1,1260,40.0,31.5 \
  quake3,High,1024x768,1024,768,2,1260,50.0,25.2 \
  quake3,Maximum,640x480,640,480,1,1260,50.0,25.0
trust_lines "$res/damaged.csv" "$h" 'quake3,"High,640x480'
