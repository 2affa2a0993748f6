mkdir -p "$GAME/Main/demos"
touch "$GAME/WolfMP.exe" "$GAME/Main/demos/check.dm_59" "$GAME/Main/demos/notes.txt"
