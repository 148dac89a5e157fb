#!/bin/sh
# Each check of the source tree, the scripts, the README and the program fails
# when it is pointed at the wrong place (an empty folder, a missing one): a
# rule over files that are not there would otherwise hold vacuously.
# usage: check_wrong_places.sh <tests dir>
set -u
tests=$1
empty=$(mktemp -d) || exit 1
trap 'rmdir "$empty"' EXIT
status=0
for place in "$empty" "$empty/missing"; do
  for check in check_boundaries.sh check_core_has_no_qt.sh check_scripts.sh check_no_display.sh \
               check_readme_quotes.sh check_generated.sh; do
    if sh "$tests/$check" "$place" >/dev/null 2>&1; then
      echo "$check passed on $place"
      status=1
    fi
  done
done
[ $status -eq 0 ] && echo "every check fails on a wrong place"
exit $status
