# Checks after a benchmark played by the stand-in. Sourced by check.sh files.
#
# check_dumps DATA RESULTS [EXT [RUNS]]: every dump named in
# DATA/dvl_condump_list.ini exists (as NAME, or NAME.txt when EXT is ".txt"),
# holds exactly RESULTS result lines and the mode line of its video mode. In
# per-run mode with RUNS > 1 the last run's dump may lack the mode line: the
# game prints it when a demo loads, and the dump before it took and cleared it.
check_dumps() {
  data=$1 results=$2 ext=${3:-} runs=${4:-0}
  [ -s "$data/dvl_condump_list.ini" ] || { echo "no dump list in $data"; return 1; }
  tr -d '\r' <"$data/dvl_condump_list.ini" | while read -r name; do
    file="$data/$name$ext"
    [ -f "$file" ] || { echo "missing dump $file"; return 1; }
    if grep -q "$(printf '\r')" "$file"; then echo "$file holds CR"; return 1; fi
    mode=${name#dvl_}
    mode=${mode%%[._]*}
    case $mode in
      0) size="320 x 240" ;; 1) size="400 x 300" ;; 2) size="512 x 384" ;; 3) size="640 x 480" ;;
      4) size="800 x 600" ;; 5) size="960 x 720" ;; 6) size="1024 x 768" ;; 7) size="1152 x 864" ;;
      8) size="1280 x 1024" ;; 9) size="1600 x 1200" ;; 10) size="2048 x 1536" ;; 11) size="856 x 480" ;;
      *) echo "no mode in $name"; return 1 ;;
    esac
    run=${name#dvl_*_}
    run=${run%%.*}
    if grep -q "^MODE:" "$file" || [ "$runs" -le 1 ] || [ "$run" != "$runs" ]; then
      grep -q "^MODE: $mode, $size fullscreen" "$file" || { echo "$file lacks MODE: $mode, $size"; return 1; }
      [ "$(grep "^MODE:" "$file" | grep -vc "^MODE: $mode, $size fullscreen")" = 0 ] || { echo "$file: other mode"; return 1; }
    fi
    n=$(grep -cE '^[0-9]+ frames,? [0-9.]+ seconds:? [0-9.]+ fps' "$file")
    [ "$n" = "$results" ] || { echo "$file holds $n result lines, expected $results"; cat "$file"; return 1; }
  done
}

# has_line FILE LINE: FILE holds LINE exactly (CR LF or LF line ends).
has_line() {
  tr -d '\r' <"$1" | grep -qxF "$2" || { echo "$1 lacks: $2"; return 1; }
}
