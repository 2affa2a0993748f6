d="$GAME/baseq3"
for f in dvl_lo.cfg dvl_master.cfg dvl_condump_list.ini dvl_setup.ini dvl_3.lo dvl_; do
  [ ! -e "$d/$f" ] || { echo "$f was not removed"; exit 1; }
done
for f in DVL_upper.cfg Dvl_mixed.cfg xdvl_inside.cfg autoexec.cfg dvl_folder/keep.txt pak7.pk3; do
  [ -e "$d/$f" ] || { echo "$f was removed"; exit 1; }
done
[ "$(cat "$d/q3config.bak")" = "$(printf 'seta r_mode "6"\r')" ] || { echo "backup changed"; exit 1; }
[ "$(cat "$d/q3config.cfg")" = "$(printf 'seta r_mode "3"\r')" ] || { echo "config changed"; exit 1; }
[ -e "$d/dvl_backup_pending.ini" ] || { echo "the pending backup's mark was removed"; exit 1; }
