# A per-run benchmark of Normal at 640x480 and 1024x768, two runs each, that
# the game did not finish: the second run's dump of 1024x768 is missing.
. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
trust_lines "$DATA/dvl_setup.ini" con1 x 1 Normal 2 640x480 1024x768 2 dvl_120602_191502.txt \
  "Friday, December 06, 2002  07:15:02 PM" "cut short"
trust_lines "$DATA/dvl_condump_list.ini" dvl_3_1.lo dvl_3_2.lo dvl_6_1.lo dvl_6_2.lo
trust_dump "$DATA/dvl_3_1.lo" 3 640 480 "1260 frames, 33.2 seconds: 37.9 fps"
trust_dump "$DATA/dvl_3_2.lo" 3 640 480 "1260 frames, 33.0 seconds: 38.2 fps"
trust_dump "$DATA/dvl_6_1.lo" 6 1024 768 "1260 frames, 50.2 seconds: 25.1 fps"
