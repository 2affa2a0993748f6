mkdir -p "$GAME/baseq3/demos" "$GAME/baseq3/dvl_folder"
touch "$GAME/quake3.exe" "$GAME/baseq3/pak7.pk3"
for f in dvl_lo.cfg dvl_master.cfg dvl_condump_list.ini dvl_setup.ini dvl_3.lo dvl_ \
         DVL_upper.cfg Dvl_mixed.cfg xdvl_inside.cfg autoexec.cfg dvl_folder/keep.txt; do
  printf 'x\r\n' > "$GAME/baseq3/$f"
done
printf 'seta r_mode "3"\r\n' > "$GAME/baseq3/q3config.cfg"
printf 'seta r_mode "6"\r\n' > "$GAME/baseq3/q3config.bak"
printf '%s/\r\n' "$GAME" > "$APP/Q3_path.ini"
