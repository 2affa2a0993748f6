#!/bin/sh
# Guards the direction of dependencies between the source folders:
#   tools -> ui/qt -> ui -> results -> run -> {settings, install, help} -> profile -> platform
# A folder may include headers of its own and of the folders below it, nothing
# above; the logic's unit tests include no ui/ header. Prints every include
# that breaks the rule and fails when there is one.
# Usage: check-layers.sh SOURCE_DIR
set -u
cd "${1:-.}" || exit 2

below() {
  case $1 in
    platform) echo "" ;;
    platform/qt|platform/scripted|profile) echo "platform" ;;
    settings|install|help) echo "profile platform" ;;
    run) echo "settings install help profile platform" ;;
    results) echo "run settings install help profile platform" ;;
    results/workbook) echo "results run settings install help profile platform" ;;
    ui) echo "results run settings install help profile platform" ;;
    ui/qt) echo "ui results run settings install help profile platform platform/qt" ;;
    ui/qt/charts) echo "ui/qt results run settings install help profile platform" ;;
    tests/unit|tests/unit/support) echo "results run settings install help profile platform support tests/unit" ;;
  esac
}

found=$(
  for folder in platform platform/qt platform/scripted profile settings install help run results results/workbook ui ui/qt ui/qt/charts tests/unit tests/unit/support; do
    [ -d "$folder" ] || continue
    allowed="$folder $(below "$folder")"
    find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort | while IFS= read -r file; do
      grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | while IFS= read -r line; do
        header=$(printf '%s\n' "$line" | sed 's/.*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/')
        dir=${header%/*}
        [ "$dir" = "$header" ] && continue  # a header beside the file, named bare
        ok=no
        for a in $allowed; do [ "$dir" = "$a" ] && ok=yes; done
        [ $ok = yes ] || echo "$file:${line%%:*}: $folder may not include $header"
      done
    done
  done
)
if [ -n "$found" ]; then
  printf '%s\n' "$found"
  echo "check-layers: includes against the direction of dependencies (see the README's source layout)"
  exit 1
fi
echo "check-layers: every include runs downward"
