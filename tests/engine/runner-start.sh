# Sourced by the engine test runners (with $here set to this folder): the
# clock of the run, elapsed() to tell it, and the engine packages made ready.
# A machine that cannot have them skips the test (77).
started=$(date +%s)
elapsed() { echo "$(( $(date +%s) - started )) s"; }

"$here/ensure-packages.sh"
rc=$?
[ $rc = 77 ] && exit 77
[ $rc = 0 ] || { echo "FAILED: the engine packages could not be checked (status $rc)"; exit 1; }
