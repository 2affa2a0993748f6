# A whole benchmark cycle with the game stand-in: RUN, the game, Generate
# Results. Sourced by the setup.sh and check.sh of results-e2e-* scenarios.

# e2e_install EDITION [GAMESIM OPTION WORDS...]: a game folder whose
# executable runs build/gamesim and then keeps a copy of every "dvl_" file
# the game left (in $WORK/dumps), so the check can compare the report with
# the stand-in's own figures after Generate Results has removed them.
e2e_install() {
  edition=$1
  shift
  if [ "$edition" = rtcw ]; then
    exe=WolfMP.exe data=$GAME/Main config=wolfconfig_mp.cfg pathfile=RTCW_path.ini demo=x.dm_60
    echo "--data Main" >"$GAME/gamesim.ini"
  else
    exe=quake3.exe data=$GAME/baseq3 config=q3config.cfg pathfile=Q3_path.ini demo=x.dm_67
    echo "--data baseq3" >"$GAME/gamesim.ini"
  fi
  for word in "$@"; do echo "$word" >>"$GAME/gamesim.ini"; done
  mkdir -p "$data/demos"
  [ "$edition" = rtcw ] || : >"$data/pak7.pk3"
  : >"$data/demos/$demo"
  cp "$BIN/gamesim" "$GAME/gamesim"
  cat >"$GAME/$exe" <<WRAPPER
#!/bin/sh
"$GAME/gamesim" "\$@"
code=\$?
mkdir -p "$WORK/dumps"
cp "$data"/dvl_* "$WORK/dumps/" 2>/dev/null
exit \$code
WRAPPER
  chmod +x "$GAME/$exe"
  printf 'seta r_picmip "1"\r\nseta name "Player"\r\nbind x "say \351"\r\n' >"$data/$config"
  cp "$data/$config" "$WORK/config.orig"
  printf '%s/\r\n' "$GAME" >"$APP/$pathfile"
}

# The frame rates of the saved dumps, in dump-list order, one a line.
e2e_dump_values() {
  tr -d '\r' <"$WORK/dumps/dvl_condump_list.ini" | while read -r name; do
    f="$WORK/dumps/$name"
    [ -f "$f" ] || f="$f.txt"
    sed -n -e 's/.* seconds: \([0-9.]*\) fps.*/\1/p' \
           -e 's/^[0-9]* frames [0-9.]* seconds \([0-9.]*\) fps.*/\1/p' "$f"
  done
}

# The frame rates of the report's rows, in order, one a line.
e2e_report_values() {
  tr -d '\r' <"$1" | grep '^ *(' | sed -e 's/^ *([^)]*) //' -e 's/  AVERAGE FPS:.*//' | tr ',' '\n' | tr -d ' ' | grep .
}

# e2e_check EDITION GOLDEN: the archived report is GOLDEN byte for byte and
# holds the stand-in's figures; the configuration is the user's again, byte
# for byte; no "dvl_" file is left (the RTCW report copy stays).
e2e_check() {
  edition=$1 golden=$2
  if [ "$edition" = rtcw ]; then
    data=$GAME/Main config=wolfconfig_mp.cfg name=rtcw_dvl_120602_191502.txt
  else
    data=$GAME/baseq3 config=q3config.cfg name=dvl_120602_191502.txt
  fi
  report="$APP/User Results/$name"
  [ -f "$report" ] || { echo "no archived report $report"; return 1; }
  cmp "$report" "$golden" || { echo "report differs from $golden:"; cat "$report"; return 1; }
  e2e_dump_values >"$WORK/dump-values"
  e2e_report_values "$report" >"$WORK/report-values"
  [ -s "$WORK/dump-values" ] || { echo "no figures in the saved dumps"; return 1; }
  diff "$WORK/dump-values" "$WORK/report-values" || { echo "report values differ from the dumps'"; return 1; }
  cmp "$data/$config" "$WORK/config.orig" || { echo "$config not restored"; return 1; }
  left=$(ls "$data" | grep '^dvl_')
  [ -z "$left" ] || { echo "dvl_ files left: $left"; return 1; }
  if [ "$edition" = rtcw ]; then
    cmp "$data/$name" "$report" || { echo "the RTCW report copy did not stay"; return 1; }
  fi
  return 0
}

# e2e_log_figures LOG: the figures of a frame-time log's times worked out
# here on their own, as the raw-data file's per-run frame-time columns give
# them: count, resolution, median, 95th, 99th and 99.9th percentile
# (nearest rank), 1% and 0.1% low (frames over their time, one decimal,
# halves up), frames longer than twice the median.
e2e_log_figures() {
  tail -n +2 "$1" | tr -d '\r' | sort -n | awk '
    function low(k,   i, sum, tenths) {
      for (i = n - k + 1; i <= n; i++) sum += t[i]
      if (sum == 0) return ""
      tenths = int((20000 * k + sum) / (2 * sum))
      return int(tenths / 10) "." tenths % 10
    }
    { t[NR] = $1 + 0 }
    END {
      n = NR
      twice = n % 2 ? 2 * t[(n + 1) / 2] : t[n / 2] + t[n / 2 + 1]
      median = twice % 2 ? int(twice / 2) ".5" : twice / 2
      stutter = 0
      for (i = 1; i <= n; i++) if (t[i] > twice) stutter++
      printf "%d,1,%s,%d,%d,%d,%s,%s,%d\n", n, median, t[int((950 * n + 999) / 1000)],
        t[int((990 * n + 999) / 1000)], t[int((999 * n + 999) / 1000)],
        low(int((n + 99) / 100)), low(int((n + 999) / 1000)), stutter
    }'
}

# e2e_check_frames CSV FRAMES LOG...: each LOG (as the game wrote it, in the
# order of the raw-data file's runs; its system lines are passed over) begins with "# " and its run's result
# line; its figures are that run's frame-time columns of CSV; its times are
# that run's lines of the frames file FRAMES, in order.
e2e_check_frames() {
  csv=$1 frames=$2
  shift 2
  line=1
  for log in "$@"; do
    line=$((line + 1))
    [ -f "$log" ] || { echo "no frame-time log $log"; return 1; }
    run=$(tr -d '\r' <"$csv" | grep -v '^#system,' | sed -n "${line}p")
    fields=$(printf '%s\n' "$run" | cut -d, -f17-25)
    want=$(e2e_log_figures "$log")
    [ "$fields" = "$want" ] || { echo "$log: raw data has $fields, the log gives $want"; return 1; }
    frames_of_run=$(printf '%s\n' "$run" | cut -d, -f7)
    [ "$(head -n 1 "$log" | cut -d' ' -f2)" = "$frames_of_run" ] || { echo "$log: not the run of $frames_of_run frames"; return 1; }
    result=$(head -n 1 "$log" | cut -c3-)
    grep -lxF "$result" "$(dirname "$log")"/* | grep -qv '_ft\.txt$' || { echo "$log: no dump holds its result line"; return 1; }
    key=$(printf '%s\n' "$run" | cut -d, -f2,3,6)
    tr -d '\r' <"$frames" | grep "^$key," | cut -d, -f5 >"$WORK/frames-of-run"
    tail -n +2 "$log" | cmp -s - "$WORK/frames-of-run" || { echo "$log: the frames file differs"; return 1; }
  done
  [ "$(($(wc -l <"$frames") - 1))" = "$(cat "$@" | grep -vc '^#')" ] || { echo "$frames holds other frames"; return 1; }
}
