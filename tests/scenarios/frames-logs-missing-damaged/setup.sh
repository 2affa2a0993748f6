# A per-run benchmark of Normal at 640x480 and 800x600, two runs, played by a
# current engine with the .txt dump option: ".txt" dumps, result lines with
# frame times, and a frame-time log per run, small enough to work out by
# hand. 640x480 run 2's log is missing; 800x600 run 1's has a damaged line.
# Beside the archive, an earlier result whose raw data has no frame times.
. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
trust_lines "$DATA/dvl_setup.ini" con1 x 1 Normal 2 640x480 800x600 2 dvl_120602_191502.txt \
  "Friday, December 06, 2002  07:15:02 PM" "frame logs"
trust_lines "$DATA/dvl_condump_list.ini" dvl_3_1.lo dvl_3_2.lo dvl_4_1.lo dvl_4_2.lo
trust_dump "$DATA/dvl_3_1.lo.txt" 3 640 480 "5 frames 0.1 seconds 71.4 fps 10.0/14.0/40.0/13.0 ms"
trust_dump "$DATA/dvl_3_2.lo.txt" 3 640 480 "5 frames 0.1 seconds 62.5 fps 10.0/16.0/50.0/17.0 ms"
trust_dump "$DATA/dvl_4_1.lo.txt" 4 800 600 "4 frames 0.1 seconds 40.0 fps 20.0/25.0/30.0/5.0 ms"
trust_dump "$DATA/dvl_4_2.lo.txt" 4 800 600 "3 frames 0.1 seconds 50.0 fps 20.0/20.0/20.0/0.0 ms"
printf '# 5 frames 0.1 seconds 71.4 fps 10.0/14.0/40.0/13.0 ms\n10\n10\n40\n10\n' >"$DATA/dvl_3_1.lo_ft.txt"
printf '# 4 frames 0.1 seconds 40.0 fps 20.0/25.0/30.0/5.0 ms\n20\nbad\n30\n' >"$DATA/dvl_4_1.lo_ft.txt"
printf '# 3 frames 0.1 seconds 50.0 fps 20.0/20.0/20.0/0.0 ms\n20\n20\n' >"$DATA/dvl_4_2.lo_ft.txt"
cp "$dir/../trust-csv-per-run/expected.csv" "$APP/User Results/dvl_110602_100000.csv"
: >"$APP/User Results/dvl_110602_100000.txt"
