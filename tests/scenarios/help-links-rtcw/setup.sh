mkdir -p "$GAME/Main/demos"
touch "$GAME/WolfMP.exe"
printf '%s/\r\n' "$GAME" > "$APP/RTCW_path.ini"
# An installation's own links: an edition override, web and mail addresses,
# entries without an address, and one refused address.
printf '%s\r\n' '[Label8]' 'name=Home' 'address=https://example.org/druvalo/' \
  '[rtcw:Label8]' 'address=https://example.org/druvalo-rtcw/' \
  '[Label12]' 'name=First Author' 'address=mailto:first@example.org' \
  '[Label13]' 'name=Second Author' \
  '[Label23]' 'name=Review Site' 'address=file:///etc/passwd' \
  '[Picture1]' 'address=https://example.org/review/' \
  '[Picture2]' 'address=READ_ME.txt' > "$APP/links.ini"
