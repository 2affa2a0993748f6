# Slot 1 untouched; the cancelled description saved an empty line 2.
cmp "$APP/User Settings/save1.sav" "$dir/../../../dist/User Settings/save1.sav" || exit 1
[ "$(sed -n 2p "$APP/User Settings/save2.sav")" = "$(printf '\r')" ] || exit 1
[ "$(wc -l < "$APP/User Settings/save2.sav")" -eq 118 ] || exit 1
[ ! -e "$APP/User Settings/save7.sav" ] || exit 1
