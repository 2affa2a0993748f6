. "$dir/../../data/results/e2e.sh"
e2e_install quake3
# The only demo has a Latin-1 name, as an old Windows install may hold.
rm "$data/demos/x.dm_67"
: >"$data/demos/$(printf 'd\351mo.dm_67')"
