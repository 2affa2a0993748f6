# The benchmark ran through: grouped dumps with two results each, the
# configuration holds the last preset's values, the backup is the user's own.
. "$dir/../../data/run/check-dumps.sh"
data=$GAME/baseq3
check_dumps "$data" 2 || return 1
[ "$(tr -d '\r' <"$data/dvl_condump_list.ini" | tr '\n' ' ')" = "dvl_0.lo dvl_3.lo dvl_0.max dvl_3.max " ] || { echo "wrong dump list"; return 1; }
cmp "$data/q3config.bak" "$WORK/q3config.orig" || return 1
has_line "$data/q3config.cfg" 'seta r_picmip "0"' || return 1
has_line "$data/q3config.cfg" 'seta r_textureMode "GL_LINEAR_MIPMAP_LINEAR"' || return 1
has_line "$data/q3config.cfg" 'seta name "Player"' || return 1
has_line "$data/dvl_setup.ini" 'Friday, December 06, 2002  07:15:02 PM' || return 1
has_line "$data/dvl_setup.ini" 'dvl_120602_191502.txt' || return 1
