# One result per dump; the configuration holds the custom values; the
# cancelled comment leaves an empty last line in the setup record.
. "$dir/../../data/run/check-dumps.sh"
data=$GAME/Main
check_dumps "$data" 1 "" 3 || return 1
[ "$(tr -d '\r' <"$data/dvl_condump_list.ini" | wc -l)" = 12 ] || { echo "expected 12 dumps"; return 1; }
has_line "$data/dvl_master.cfg" 'sv_Pure 0' || return 1
cmp "$data/wolfconfig_mp.bak" "$WORK/config.orig" || return 1
has_line "$data/wolfconfig_mp.cfg" 'seta r_picmip "2"' || return 1
has_line "$data/wolfconfig_mp.cfg" 'seta r_lodbias "2"' || return 1
has_line "$data/wolfconfig_mp.cfg" 'seta com_hunkMegs "56"' || return 1
has_line "$data/wolfconfig_mp.cfg" 'seta name "UnnamedPlayer"' || return 1
[ "$(tr -d '\r' <"$data/dvl_setup.ini" | tail -n 2 | tr '\n' '|')" = "Friday, December 06, 2002  07:15:02 PM||" ] || { echo "comment line not empty"; return 1; }
