# Three archived raw-data files of 1920x1080 runs: two with the system block
# (different graphics, the same processor), one written before the block
# existed.
. "$dir/../../data/trust/benchmark.sh"
trust_game quake3
res="$APP/User Results"
h='edition,preset,resolution,width,height,run,frames,seconds,fps'
trust_lines "$res/dvl_120602_191502.csv" \
  '#system,gl_vendor,Mesa/X.org' '#system,gl_renderer,"llvmpipe (LLVM 15.0.6, 256 bits)"' \
  '#system,gl_version,4.5 Mesa 22.3.6' '#system,cpu,AMD EPYC 7B13' '#system,cores,2' '#system,memory,7.8 GB' \
  '#system,os,Debian GNU/Linux 12 (bookworm)' "$h" \
  quake3,Normal,1920x1080,1920,1080,1,398,40.0,9.9 quake3,Normal,1920x1080,1920,1080,2,398,40.0,10.1
trust_lines "$res/dvl_121002_200000.csv" \
  '#system,gl_vendor,NVIDIA Corporation' '#system,gl_renderer,NVIDIA GeForce RTX 3060/PCIe/SSE2' \
  '#system,gl_version,4.6.0 NVIDIA 535.54' '#system,cpu,AMD EPYC 7B13' '#system,cores,2' '#system,memory,7.8 GB' \
  '#system,os,Debian GNU/Linux 12 (bookworm)' "$h" \
  quake3,Normal,1920x1080,1920,1080,1,398,2.0,199.0 quake3,Normal,1920x1080,1920,1080,2,398,2.0,201.0
trust_lines "$res/dvl_010101_000000.csv" "$h" quake3,Normal,1920x1080,1920,1080,1,398,40.0,10.0
