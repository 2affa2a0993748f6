mkdir -p "$GAME/baseq3/demos" "$WORK/saved configs"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3"
printf 'seta r_mode "3"\r\nunbindall\r\n' > "$GAME/baseq3/q3config.cfg"
# The backup: CR LF and bare LF lines, bytes above 127 and a NUL.
printf 'seta r_mode "6"\r\nbind x "say \351\377"\n\000seta name "x"\r\n' > "$GAME/baseq3/q3config.bak"
printf 'seta r_mode "0"\r\n' > "$WORK/saved configs/other.cfg"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
