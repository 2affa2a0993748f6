. "$dir/../../data/run/quake3-game.sh"
