# Checks a workbook written by the spreadsheet export. Sourced by check.sh files.
#
# check_workbook BOOK EXPECTED_CSV: BOOK is an .xlsx package; when LibreOffice
# is installed, it converts BOOK to CSV (text cells quoted, numbers bare) and
# the result (the values stored, not as the column formats show them) must
# equal EXPECTED_CSV. Without LibreOffice it says so and
# checks the package only.
check_workbook() {
  book=$1 expected=$2
  [ -f "$book" ] || { echo "no workbook $book"; return 1; }
  [ "$(head -c 2 "$book")" = "PK" ] || { echo "$book is no .xlsx package"; return 1; }
  office=$(command -v soffice || command -v libreoffice || command -v localc)
  if [ -z "$office" ]; then
    echo "note: LibreOffice is not installed (Debian package libreoffice-calc-nogui); workbook cells not compared"
    return 0
  fi
  out=$WORK/workbook-csv
  mkdir -p "$out"
  # One LibreOffice profile for all the tests of a build ($BIN), made by the
  # first conversion and reused after; the lock lets one conversion at a time
  # use it.
  profile=$BIN/office-profile
  timeout 120 flock "$profile.lock" timeout 60 "$office" --headless --norestore --nolockcheck \
    "-env:UserInstallation=file://$profile" \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false' --outdir "$out" "$book" >/dev/null 2>&1 ||
    { echo "LibreOffice could not convert $book"; return 1; }
  csv=$out/$(basename "$book" .xlsx).csv
  diff -u "$expected" "$csv" || { echo "workbook cells differ from $expected"; return 1; }
}
