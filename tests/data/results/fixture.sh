# Helpers for results scenarios: a data folder as a finished benchmark leaves
# it. Sourced by setup.sh files (WORK, APP, GAME, BIN set by the driver).

# q3_install / rtcw_install: the game folder, the path file, the user's
# configuration (also kept as $WORK/config.orig) and the benchmark's own.
q3_install() {
  data=$GAME/baseq3
  mkdir -p "$data/demos"
  touch "$GAME/quake3.exe" "$data/pak7.pk3" "$data/demos/x.dm_67"
  printf '%s/\r\n' "$GAME" >"$APP/Q3_path.ini"
  printf 'seta r_picmip "3"\r\nseta name "Player"\r\n' >"$data/q3config.bak"
  cp "$data/q3config.bak" "$WORK/config.orig"
  printf 'seta r_picmip "0"\r\n' >"$data/q3config.cfg"
}
rtcw_install() {
  data=$GAME/Main
  mkdir -p "$data/demos"
  touch "$GAME/WolfMP.exe" "$data/demos/x.dm_60"
  printf '%s/\r\n' "$GAME" >"$APP/RTCW_path.ini"
  printf 'seta r_picmip "3"\r\nseta name "Player"\r\n' >"$data/wolfconfig_mp.bak"
  cp "$data/wolfconfig_mp.bak" "$WORK/config.orig"
  printf 'seta r_picmip "0"\r\n' >"$data/wolfconfig_mp.cfg"
}

# setup_record MODE RUNS "PRESETS" "RESOLUTIONS": dvl_setup.ini as RUN writes it.
setup_record() {
  mode=$1 runs=$2 presets=$3 resolutions=$4
  {
    printf '%s\r\nx\r\n' "$mode"
    set -- $presets
    printf '%s\r\n' "$#"
    for p in "$@"; do printf '%s\r\n' "$p"; done
    set -- $resolutions
    printf '%s\r\n' "$#"
    for r in "$@"; do printf '%s\r\n' "$r"; done
    printf '%s\r\ndvl_120602_191502.txt\r\nFriday, December 06, 2002  07:15:02 PM\r\ntest\r\n' "$runs"
  } >"$data/dvl_setup.ini"
}

# dump_list NAME...: dvl_condump_list.ini.
dump_list() {
  : >"$data/dvl_condump_list.ini"
  for n in "$@"; do printf '%s\r\n' "$n" >>"$data/dvl_condump_list.ini"; done
}

# dump NAME MODE W H FPS...: a classic console dump (LF line ends).
dump() {
  name=$1 mode=$2 w=$3 h=$4
  shift 4
  {
    printf 'MODE: %s, %s x %s fullscreen\n' "$mode" "$w" "$h"
    for f in "$@"; do printf '1260 frames, 33.2 seconds: %s fps\n' "$f"; done
  } >"$data/$name"
}
