#!/bin/sh
# How close Druvalo comes to the cost of just reading its files, and its
# start-up to that of a bare Qt window. Not a test: it prints figures.
#
#   bench/run-bench.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR (default: build beside this folder) holds the built programs
# (druvalo-scenario, gamesim, dumpparse, bench-measure, bench-window and
# app/druvalo). ROUNDS (default 7): each round runs every command once, a
# measured command and its floor next to each other, their order alternating
# from round to round. Each line gives the per-round ratio of CPU time (user +
# system, whole processes) as median [min-max]. COPIES (environment, default
# 16) sets how many game folders Generate Results and the export work on;
# OTHERS (default 1000) how many unrelated files lie around the dumps in the
# second data folder; KEEP=1 keeps the work folder with every round's figures
# (fig.*). After the rounds, the reports written with and without the other
# files are compared: they must be identical.
#
# What it builds, in a temporary folder:
# - the largest benchmark (12 resolutions x 4 presets x 3 runs, one run per
#   dump: 144 dumps) played by gamesim, each dump padded in front to a full
#   console (420 lines of up to 78 characters, about 31 KiB) with lines of
#   the kind a game prints while loading;
# - the same data folder with OTHERS (1,000) unrelated files beside it;
# - single dumps of 32 KiB, 1 MiB, 16 MiB and 64 MiB cut from those dumps.
#
# The measures and their floors:
# - Generate Results (the scenario harness: start, the window painted, the
#   click, end) on COPIES game
#   folders at once; its own cost is that minus the same starts
#   and ends without the click, against `cat` of every dump it reads;
# - the same with the other files around the dumps, also against the first;
# - the spreadsheet export on the same folders, the same way;
# - dumpparse (one dump read and parsed, whole process) against `cat` of it,
#   and its peak memory on the largest dump over the file's size;
# - the program from start to its window shown (offscreen), then ended,
#   against a bare Qt window with five tabs (bench-window): CPU and peak memory.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
BIN=$(cd "${1:-$here/../build}" && pwd)
ROUNDS=${2:-7}
COPIES=${COPIES:-16}
OTHERS=${OTHERS:-1000}
for tool in druvalo-scenario gamesim dumpparse bench-measure bench-window app/druvalo; do
  [ -x "$BIN/$tool" ] || { echo "missing $BIN/$tool: build the project first"; exit 1; }
done
WORK=$(mktemp -d "${TMPDIR:-/tmp}/druvalo-bench.XXXXXX")
if [ -n "${KEEP:-}" ]; then
  echo "work folder (kept): $WORK" >&2  # every round's figures are in fig.*
else
  trap 'rm -rf "$WORK"' EXIT
fi
export QT_QPA_PLATFORM=offscreen
# The programs print "shown" when their window is on screen (see ui/qt/ShownNotice.h).
export DRUVALO_SHOWN_NOTICE=1
measure="$BIN/bench-measure"
say() { printf '%s\n' "$*" >&2; }

# --- the largest benchmark, played by gamesim ---------------------------------
say "building the data (gamesim plays 144 demo runs)..."
APP=$WORK/make/app GAME=$WORK/make/game
export WORK APP GAME BIN
mkdir -p "$APP/User Settings" "$APP/User Results" "$GAME"
. "$here/../tests/data/results/e2e.sh"
e2e_install quake3
{
  echo 'program-folder ${APP}'
  echo 'start'
  for i in 0 1 2 3 4 5 6 7 8 9 10 11; do echo "set Check$i 1"; done
  echo 'set Check_custom 1'
  echo 'set run3 1'
  echo 'set Option1 1'
  echo 'answer Yes'
  echo 'input "bench"'
  echo 'click RUN'
  echo 'run-game 600'
} >"$WORK/make.scn"
"$BIN/druvalo-scenario" "$WORK/make.scn" >"$WORK/make.txt" 2>&1 || { cat "$WORK/make.txt"; exit 1; }
data=$GAME/baseq3
tr -d '\r' <"$data/dvl_condump_list.ini" >"$WORK/dump-names"
[ "$(wc -l <"$WORK/dump-names")" -eq 144 ] || { echo "the benchmark did not make 144 dumps"; exit 1; }

# Console lines of the kind a game prints while it loads, none of them a mode
# or result line; every dump gets enough of them in front to fill a console.
awk 'BEGIN {
  split("textures/base_wall textures/gothic_block models/mapobjects sound/world scripts/shaders", dir, " ")
  for (i = 0; i < 420; i++)
    printf "...loading %s/surface_%04d_detail.tga (%d x %d, %d mips) [%06d]\n", dir[i % 5 + 1], i, 64 * 2 ^ (i % 4), 32 * 2 ^ (i % 5), i % 9 + 1, i * 7919 % 1000000
}' >"$WORK/filler"
while read -r name; do
  f=$data/$name
  lines=$(wc -l <"$f")
  { head -n $((420 - lines)) "$WORK/filler"; cat "$f"; } >"$f.padded"
  mv "$f.padded" "$f"
done <"$WORK/dump-names"
cp -r "$data" "$WORK/pristine"
cp -r "$data" "$WORK/pristine-many"
i=0
while [ $i -lt "$OTHERS" ]; do
  n=$(printf '%05d' $i)
  case $((i % 4)) in
    0) name=shot$n.tga ;;
    1) name=Map_$n.BSP ;;
    2) name=demo_$n.dm_68 ;;
    3) name=notes.$n.txt ;;
  esac
  echo "$i" >"$WORK/pristine-many/$name"
  i=$((i + 1))
done

# --- COPIES game and program folders per data set ------------------------------
mkdir -p "$WORK/office"
: >"$WORK/office/soffice"
for ds in few many; do
  : >"$WORK/$ds.gen.scn"
  : >"$WORK/$ds.idle.scn"
  : >"$WORK/$ds.export.scn"
  : >"$WORK/$ds.dumps"
  c=1
  while [ $c -le "$COPIES" ]; do
    top=$WORK/$ds/$c
    mkdir -p "$top/app/User Settings" "$top/app/User Results" "$top/game"
    cp "$GAME/quake3.exe" "$GAME/gamesim.ini" "$top/game/"
    printf '%s/\r\n' "$top/game" >"$top/app/Q3_path.ini"
    printf '%s/office/soffice\r\n' "$WORK" >"$top/app/e_path.ini"
    # A click on the tab already shown lets the window paint itself before
    # the command, in the floor too: the command's own cost is what follows.
    for kind in gen idle export; do
      echo "program-folder $top/app" >>"$WORK/$ds.$kind.scn"
      echo "start" >>"$WORK/$ds.$kind.scn"
      echo "tab SSTab1 0" >>"$WORK/$ds.$kind.scn"
    done
    echo "click MakeResults" >>"$WORK/$ds.gen.scn"
    echo "click GenerateEXCEL" >>"$WORK/$ds.export.scn"
    for kind in gen idle export; do echo "end" >>"$WORK/$ds.$kind.scn"; done
    sed "s#^#$top/game/baseq3/#" "$WORK/dump-names" >>"$WORK/$ds.dumps"
    c=$((c + 1))
  done
done

# The data folders as RUN left them, and no reports yet.
restore() {
  source=$WORK/pristine
  [ "$1" = many ] && source=$WORK/pristine-many
  c=1
  while [ $c -le "$COPIES" ]; do
    top=$WORK/$1/$c
    rm -rf "$top/game/baseq3" "$top/app/User Results"
    mkdir -p "$top/app/User Results"
    cp -r "$source" "$top/game/baseq3"
    c=$((c + 1))
  done
}

# --- single dumps for the parser -----------------------------------------------
set -- $(sed "s#^#$WORK/pristine/#" "$WORK/dump-names")
cat "$@" >"$WORK/all-dumps"
: >"$WORK/big"
while [ "$(wc -c <"$WORK/big")" -lt $((64 * 1024 * 1024)) ]; do cat "$WORK/all-dumps" >>"$WORK/big"; done
for size in 32K:32768 1M:1048576 16M:16777216 64M:67108864; do
  head -c "${size#*:}" "$WORK/big" >"$WORK/dump-${size%%:*}"
done
rm -f "$WORK/big" "$WORK/all-dumps"

# --- the program folder for the start-up ----------------------------------------
mkdir -p "$WORK/start/game/baseq3/demos"
cp -r "$BIN/app" "$WORK/start/app"
: >"$WORK/start/game/quake3.exe"
: >"$WORK/start/game/baseq3/pak7.pk3"
printf '%s/\r\n' "$WORK/start/game" >"$WORK/start/app/Q3_path.ini"

# --- the rounds -----------------------------------------------------------------
# run NAME COMMAND...: measures one whole process; its figures go to
# $WORK/fig.NAME (one "cpu wall peak exit" line a round).
run() {
  name=$1
  shift
  "$measure" "$@" >>"$WORK/fig.$name" || { echo "failed: $*"; exit 1; }
}
# The scenario harness on a script (its exit status must be 0).
harness() {
  name=$1 script=$2
  "$measure" -- "$BIN/druvalo-scenario" "$script" >>"$WORK/fig.$name" || { echo "failed: $script"; exit 1; }
  tail -n 1 "$WORK/fig.$name" | awk -v s="$script" '$4 != 0 { print "harness failed on " s; exit 1 }'
}
r=1
while [ "$r" -le "$ROUNDS" ]; do
  say "round $r of $ROUNDS..."
  for ds in few many; do
    set -- $(cat "$WORK/$ds.dumps")
    if [ $((r % 2)) = 1 ]; then
      restore "$ds"; harness "$ds.gen" "$WORK/$ds.gen.scn"
      restore "$ds"; harness "$ds.idle" "$WORK/$ds.idle.scn"
      run "$ds.cat" -- cat "$@"
      restore "$ds"; harness "$ds.export" "$WORK/$ds.export.scn"
    else
      run "$ds.cat" -- cat "$@"
      restore "$ds"; harness "$ds.idle" "$WORK/$ds.idle.scn"
      restore "$ds"; harness "$ds.export" "$WORK/$ds.export.scn"
      restore "$ds"; harness "$ds.gen" "$WORK/$ds.gen.scn"
    fi
  done
  for size in 32K 1M 16M 64M; do
    if [ $((r % 2)) = 1 ]; then
      run "parse.$size" -- "$BIN/dumpparse" "$WORK/dump-$size"
      run "cat.$size" -- cat "$WORK/dump-$size"
    else
      run "cat.$size" -- cat "$WORK/dump-$size"
      run "parse.$size" -- "$BIN/dumpparse" "$WORK/dump-$size"
    fi
  done
  if [ $((r % 2)) = 1 ]; then
    run start --until shown -- "$WORK/start/app/druvalo"
    run bare --until shown -- "$BIN/bench-window"
  else
    run bare --until shown -- "$BIN/bench-window"
    run start --until shown -- "$WORK/start/app/druvalo"
  fi
  r=$((r + 1))
done

# --- the same results with and without the other files ----------------------------
restore few; harness check.few "$WORK/few.gen.scn"
cp -r "$WORK/few/1/app/User Results" "$WORK/results-few"
restore many; harness check.many "$WORK/many.gen.scn"
if ! diff -r "$WORK/results-few" "$WORK/many/1/app/User Results" >/dev/null; then
  echo "the reports differ with $OTHERS other files in the data folder:"
  diff -r "$WORK/results-few" "$WORK/many/1/app/User Results" | head -20
  exit 1
fi
results_same="identical ($(ls "$WORK/results-few" | wc -l) files)"

# --- the figures ------------------------------------------------------------------
# column FILE N: field N of every round's line.
column() { awk -v n="$2" '{ print $n }' "$WORK/fig.$1"; }
# summary: median [min-max] of the numbers on standard input.
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f [%.2f-%.2f]", m, v[1], v[NR] }'
}
# Per-round "own cost" (A - B) / C of three figure files, CPU column.
own() {
  paste "$WORK/fig.$1" "$WORK/fig.$2" "$WORK/fig.$3" | awk '{ print ($1 - $5) / $9 }'
}
ratio() {  # ratio A B N: per-round field N of A over B
  paste "$WORK/fig.$1" "$WORK/fig.$2" | awk -v n="$3" '{ print $n / $(n + 4) }'
}
median() { column "$1" "$2" | summary | cut -d' ' -f1; }

echo "Druvalo benchmark: $ROUNDS rounds, per-round ratios of CPU time (user + system) as median [min-max]"
printf '%-74s %s\n' \
  "Generate Results, 144 dumps x $COPIES folders, own cost vs cat:" "$(own few.gen few.idle few.cat | summary)" \
  "  with $OTHERS other files in each data folder, own cost vs cat:" "$(own many.gen many.idle many.cat | summary)" \
  "  own cost with the $OTHERS files vs without:" \
  "$(paste "$WORK/fig.few.gen" "$WORK/fig.few.idle" "$WORK/fig.many.gen" "$WORK/fig.many.idle" |
     awk '{ print ($9 - $13) / ($1 - $5) }' | summary)" \
  "  the whole run vs start+end of the window:" "$(ratio few.gen few.idle 1 | summary)" \
  "  reports and raw data with and without the $OTHERS files:" "$results_same" \
  "Spreadsheet export, same folders, own cost vs cat:" "$(own few.export few.idle few.cat | summary)"
for size in 32K 1M 16M 64M; do
  printf '%-74s %s\n' "Parser (dumpparse), whole process, $size dump vs cat:" "$(ratio parse.$size cat.$size 1 | summary)"
done
small=$(median parse.32K 3)
large=$(median parse.64M 3)
awk -v s="$small" -v l="$large" 'BEGIN {
  printf "%-74s %.2f x the file + %.1f MiB\n", "Parser peak memory on the 64 MiB dump (median):", (l - s) / 65536, s / 1024 }'
printf '%-74s %s\n' \
  "Start-up to a shown window and ended, vs a bare Qt window with five tabs:" "$(ratio start bare 1 | summary)" \
  "  peak memory:" "$(ratio start bare 3 | summary)"
printf '%-74s %s\n' "Floors (median ms): cat of the dumps, start+end, bare window:" \
  "$(median few.cat 1) $(median few.idle 1) $(median bare 1)"
