# A grouped benchmark of Custom at three sizes in the RTCW edition, played by
# a current engine (its result lines carry frame times): 1024x768 ran at
# 1280x1024 and holds a single result, 856x480 lacks the mode line.
. "$dir/../../data/trust/benchmark.sh"
trust_game rtcw
trust_lines "$DATA/dvl_setup.ini" con3 x 1 Custom 3 800x600 1024x768 856x480 3 dvl_120602_191502.txt \
  "Friday, December 06, 2002  07:15:02 PM" "grouped"
trust_lines "$DATA/dvl_condump_list.ini" dvl_4.cus dvl_6.cus dvl_11.cus
trust_dump "$DATA/dvl_4.cus" 4 800 600 "2000 frames 16.6 seconds 120.5 fps 3.0/8.3/25.0/2.1 ms" \
  "2000 frames 16.9 seconds 118.0 fps 4.0/8.5/31.0/2.6 ms" "2000 frames 16.7 seconds 119.8 fps 3.0/8.4/27.0/2.2 ms"
trust_dump "$DATA/dvl_6.cus" 6 1280 1024 "2000 frames 22.0 seconds 90.9 fps 6.0/11.0/40.0/3.0 ms"
trust_dump "$DATA/dvl_11.cus" 11 - - "2000 frames 20.0 seconds 100.0 fps 5.0/10.0/30.0/2.0 ms" \
  "2000 frames 25.0 seconds 80.0 fps 5.0/12.5/50.0/4.0 ms"
