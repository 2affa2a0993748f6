# A virtual display of its own for an engine, sourced by the engine tests and
# by the launchers they put in their game folders (copied beside them).
#   start_display DIR SCREEN   starts Xvfb with SCREEN (e.g. 1024x768x24),
#       keeping its files in DIR; sets `display` (":N") and `xpid`. When it
#       does not start within 10 s, prints Xvfb's log and returns 1.
#   stop_display               ends it; never waits for it longer than 5 s.
xpid=""
start_display() {
  # -displayfd makes Xvfb pick a free display and report it once it accepts
  # connections, so parallel runs never race for a number.
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
  xpid=$!
  i=0
  while [ ! -s "$1/display" ]; do
    if ! kill -0 "$xpid" 2>/dev/null || [ $i -ge 100 ]; then
      cat "$1/xvfb.log"
      return 1
    fi
    sleep 0.1
    i=$((i + 1))
  done
  display=":$(head -n 1 "$1/display")"
}
stop_display() {
  [ -n "$xpid" ] || return 0
  kill "$xpid" 2>/dev/null
  i=0
  while kill -0 "$xpid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  kill -9 "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
  xpid=""
}
