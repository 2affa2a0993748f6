# An empty path file counts as missing; the cancelled locate removes it.
: > "$APP/Q3_path.ini"
