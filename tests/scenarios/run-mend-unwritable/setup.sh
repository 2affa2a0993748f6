. "$dir/../../data/run/quake3-game.sh"
# A folder where the High config must go: the file cannot be written (even
# for root, unlike a read-only folder).
mkdir "$GAME/baseq3/dvl_hi.cfg"
