test -e "$APP/Q3_path.ini"
