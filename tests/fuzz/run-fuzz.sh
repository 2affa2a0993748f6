#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each for SECONDS.
#   run-fuzz.sh SECONDS OUT_DIR [TARGET...]
# OUT_DIR keeps the objects (rebuilt only when a source is newer), the
# targets, each target's corpus (seeded from tests/data) and any crash input.
# Exit status: 0 no finding, 1 a finding or a build failure, 77 no clang++
# here (the test run counts that as skipped).
set -u
seconds=$1
out=$2
shift 2
src=$(cd "$(dirname "$0")/../.." && pwd)
CXX=${FUZZ_CXX:-clang++}
if ! command -v "$CXX" >/dev/null 2>&1; then
  echo "skipped: $CXX is not installed, so the fuzz targets cannot be built"
  exit 77
fi
mkdir -p "$out/obj" "$out/corpus"
# Scratch files of the readers that take a path: in memory where possible.
scratch=$(mktemp -d /dev/shm/druvalo-fuzz.XXXXXX 2>/dev/null || mktemp -d "$out/tmp.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch
export TMPDIR
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -I$src -I$src/tests/fuzz"
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined"

# The readers' layers, as one archive; the linker takes what each target needs.
# Sources are compiled as many at a time as there are processors.
objs=""
stale="$out/stale.list"
: >"$stale"
for f in "$src"/platform/*.cpp "$src"/profile/*.cpp "$src"/settings/*.cpp "$src"/install/*.cpp \
         "$src"/help/*.cpp "$src"/run/*.cpp "$src"/results/*.cpp; do
  case $f in */XlsxWorkbook.cpp|*/ResultsWorkbook.cpp) continue ;; esac
  o="$out/obj/$(echo "${f#$src/}" | tr / _).o"
  if [ ! -f "$o" ] || [ "$f" -nt "$o" ] || [ -n "$(find "$src" -name '*.h' -newer "$o" -not -path '*/build/*' | head -1)" ]; then
    rm -f "$o"
    printf '%s %s\n' "$f" "$o" >>"$stale"
  fi
  objs="$objs $o"
done
jobs=$(nproc 2>/dev/null || echo 2)
CXX=$CXX FLAGS="$flags $san -fsanitize=fuzzer-no-link" \
  xargs -P "$jobs" -L 1 sh -c '$CXX $FLAGS -c "$0" -o "$1"' <"$stale" || exit 1
rm -f "$stale"
rm -f "$out/libreaders.a"
ar rcs "$out/libreaders.a" $objs || exit 1

targets=${*:-"console_dump setup_record slot links path_files csv decimal frame_log frames_csv"}
# Seeds: the project's own sample files of each kind.
seed() {
  case $1 in
    console_dump) find "$src/tests/data" -name 'dvl_*' -type f ;;
    setup_record) find "$src/tests/data" -name 'dvl_setup.ini' -type f ;;
    slot) find "$src/dist" "$src/tests/scenarios" -name '*.sav' -type f ;;
    links) find "$src/dist" -name 'links.ini' -type f ;;
    csv) find "$src/tests/data" -name '*.csv' -type f ;;
    frame_log) find "$src/tests" -name '*_ft.txt' -type f ;;
    frames_csv) find "$src/tests" -name '*frames*.csv' -type f ;;
    *) ;;
  esac
}
status=0
for t in $targets; do
  bin="$out/fuzz_$t"
  $CXX $flags $san -fsanitize=fuzzer "$src/tests/fuzz/fuzz_$t.cpp" "$out/libreaders.a" -o "$bin" || exit 1
  corpus="$out/corpus/$t"
  mkdir -p "$corpus"
  for s in $(seed "$t"); do cp "$s" "$corpus/" 2>/dev/null; done
  echo "== $t: $seconds s"
  if ! "$bin" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
       -artifact_prefix="$out/crash-$t-" -print_final_stats=1 >"$out/$t.log" 2>&1; then
    echo "FINDING in $t (see $out/$t.log and $out/crash-$t-*)"
    tail -40 "$out/$t.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units' "$out/$t.log"
  fi
done
exit $status
