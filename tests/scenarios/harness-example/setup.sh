# The example of the harness document: a game folder without demos.
mkdir -p "$GAME/baseq3"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3"
