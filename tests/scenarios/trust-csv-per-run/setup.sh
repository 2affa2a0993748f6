# A per-run benchmark of Normal and High at 640x480 and 1024x768, three runs,
# as the game left it; High 1024x768 varies by more than 3 %.
. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
trust_lines "$DATA/dvl_setup.ini" con1 x 2 Normal High 2 640x480 1024x768 3 dvl_120602_191502.txt \
  "Friday, December 06, 2002  07:15:02 PM" "per, run"
trust_lines "$DATA/dvl_condump_list.ini" dvl_3_1.lo dvl_3_2.lo dvl_3_3.lo dvl_6_1.lo dvl_6_2.lo dvl_6_3.lo \
  dvl_3_1.hi dvl_3_2.hi dvl_3_3.hi dvl_6_1.hi dvl_6_2.hi dvl_6_3.hi
trust_dump "$DATA/dvl_3_1.lo" 3 640 480 "1260 frames, 33.2 seconds: 37.9 fps"
trust_dump "$DATA/dvl_3_2.lo" 3 640 480 "1260 frames, 33.0 seconds: 38.2 fps"
trust_dump "$DATA/dvl_3_3.lo" 3 640 480 "1260 frames, 33.1 seconds: 38.1 fps"
trust_dump "$DATA/dvl_6_1.lo" 6 1024 768 "1260 frames, 50.2 seconds: 25.1 fps"
trust_dump "$DATA/dvl_6_2.lo" 6 1024 768 "1260 frames, 49.8 seconds: 25.3 fps"
trust_dump "$DATA/dvl_6_3.lo" 6 1024 768 "1260 frames, 50.0 seconds: 25.2 fps"
trust_dump "$DATA/dvl_3_1.hi" 3 640 480 "1260 frames, 40.0 seconds: 31.5 fps"
trust_dump "$DATA/dvl_3_2.hi" 3 640 480 "1260 frames, 40.1 seconds: 31.4 fps"
trust_dump "$DATA/dvl_3_3.hi" 3 640 480 "1260 frames, 39.9 seconds: 31.6 fps"
trust_dump "$DATA/dvl_6_1.hi" 6 1024 768 "1260 frames, 50.0 seconds: 25.2 fps"
trust_dump "$DATA/dvl_6_2.hi" 6 1024 768 "1260 frames, 45.0 seconds: 28.0 fps"
trust_dump "$DATA/dvl_6_3.hi" 6 1024 768 "1260 frames, 48.5 seconds: 26.0 fps"
