# What a finished benchmark leaves in the game's data folder, laid out by hand
# for tests of Generate Results. Sourced by setup.sh files.

# trust_game EDITION: a game folder for quake3 or rtcw with its executable, a
# demo, the path file beside the program and the configuration backup. Sets
# DATA to the data folder.
trust_game() {
  if [ "$1" = rtcw ]; then
    DATA=$GAME/Main
    mkdir -p "$DATA/demos"
    : >"$GAME/WolfMP.exe"
    : >"$DATA/demos/x.dm_59"
    printf 'seta name "Player"\r\n' >"$DATA/wolfconfig_mp.bak"
    printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"
  else
    DATA=$GAME/baseq3
    mkdir -p "$DATA/demos"
    : >"$GAME/quake3.exe"
    : >"$DATA/pak7.pk3"
    : >"$DATA/demos/x.dm_67"
    printf 'seta name "Player"\r\n' >"$DATA/q3config.bak"
    printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
  fi
}

# trust_lines FILE LINE...: FILE holds the lines, each ended by CR LF.
trust_lines() {
  f=$1; shift
  : >"$f"
  for l in "$@"; do printf '%s\r\n' "$l" >>"$f"; done
}

# trust_dump FILE MODE WIDTH HEIGHT RESULT...: a console dump as the game
# writes it (bare LF line ends): the mode line, then one line per RESULT, a
# result line as it stands ("1260 frames, 33.2 seconds: 37.9 fps"). WIDTH
# "-" leaves the mode line out.
trust_dump() {
  f=$1 mode=$2 w=$3 h=$4; shift 4
  {
    printf 'Loading demo...\n'
    [ "$w" = - ] || printf 'MODE: %s, %s x %s fullscreen\n' "$mode" "$w" "$h"
    for r in "$@"; do printf '%s\n' "$r"; done
    printf ']condump %s\n' "$(basename "$f")"
  } >"$f"
}

# trust_report_values REPORT: every frame rate of the report's rows, one a
# line, in report order.
trust_report_values() {
  tr -d '\r' <"$1" | grep '^ *(' | sed 's/^[^)]*) //; s/ *AVERAGE FPS:.*//' | tr ',' '\n' | tr -d ' ' | grep -v '^$'
}

# trust_csv_column CSV N: field N of every data line (no quoted fields).
trust_csv_column() {
  tr -d '\r' <"$1" | sed 1d | cut -d, -f"$2"
}

# trust_check_raw_data REPORT CSV LINES: the CSV has the usual header, LINES
# data lines, and its frame rates are the report's, in the same order.
trust_check_raw_data() {
  head -n1 "$2" | cmp -s - "$dir/../../data/trust/header.csv" || { echo "$2: wrong header"; return 1; }
  n=$(sed 1d "$2" | wc -l)
  [ "$n" = "$3" ] || { echo "$2 holds $n runs, expected $3"; return 1; }
  trust_report_values "$1" >"$WORK/report-fps.txt"
  trust_csv_column "$2" 9 >"$WORK/csv-fps.txt"
  cmp -s "$WORK/report-fps.txt" "$WORK/csv-fps.txt" || { echo "frame rates differ from the report"; diff "$WORK/report-fps.txt" "$WORK/csv-fps.txt"; return 1; }
}

# trust_check_png FILE WIDTH HEIGHT: FILE is a PNG of that size (its
# signature, then the IHDR chunk with width and height as 4-byte big-endian
# numbers) and more than a blank picture's few bytes.
trust_check_png() {
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "$1 is no PNG"; return 1; }
  [ "$(od -An -tx1 -j12 -N4 "$1" | tr -d ' \n')" = 49484452 ] || { echo "$1 lacks IHDR"; return 1; }
  size=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
  want="$(($2 / 16777216 % 256)) $(($2 / 65536 % 256)) $(($2 / 256 % 256)) $(($2 % 256))"
  want="$want $(($3 / 16777216 % 256)) $(($3 / 65536 % 256)) $(($3 / 256 % 256)) $(($3 % 256))"
  [ "$size" = "$want" ] || { echo "$1 is not $2 x $3 ($size)"; return 1; }
  [ "$(wc -c <"$1")" -gt 2000 ] || { echo "$1 is nearly empty"; return 1; }
}
