# Every listed dump exists as NAME.txt with the current engines' lines; the
# list itself keeps the plain names.
. "$dir/../../data/run/check-dumps.sh"
data=$GAME/Main
check_dumps "$data" 3 .txt || return 1
[ "$(tr -d '\r' <"$data/dvl_condump_list.ini")" = "dvl_0.hi" ] || { echo "wrong dump list"; return 1; }
[ ! -e "$data/dvl_0.hi" ] || { echo "unexpected dump without .txt"; return 1; }
grep -q '^MODE: 0, 320 x 240 fullscreen hz:N/A$' "$data/dvl_0.hi.txt" || return 1
[ "$(grep -cE '^1260 frames [0-9.]+ seconds [0-9.]+ fps [0-9.]+/[0-9.]+/[0-9.]+/[0-9.]+ ms$' "$data/dvl_0.hi.txt")" = 3 ] || return 1
has_line "$data/wolfconfig_mp.cfg" 'seta r_depthbits "24"' || return 1
