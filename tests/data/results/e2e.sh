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
