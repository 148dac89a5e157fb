#!/bin/sh
# Fails when an include crosses a folder boundary the design forbids.
src=${1:?usage: check_boundaries.sh SRC_DIR}
bad=0
# The folders the rules guard must be there with headers in them: a rule over
# a folder that is missing would hold vacuously.
for folder in base model draw calc files drawings editors framing; do
  if [ -z "$(find "$src/$folder" -name "*.h" 2>/dev/null)" ]; then
    echo "$src/$folder holds no headers: not the program's source folder"
    bad=1
  fi
done
[ $bad -eq 0 ] || exit 1
# base/ includes only base/.
if grep -rnE '#include "' "$src/base" | grep -vE '#include "base/'; then bad=1; fi
# The document (model/) includes only base/ and ports/: it computes nothing,
# reads no file syntax and draws nothing.
if grep -rnE '#include "' "$src/model" | grep -vE '#include "(base|ports|model)/'; then bad=1; fi
# The surface (draw/) knows no building: it includes only base/.
if grep -rnE '#include "' "$src/draw" | grep -vE '#include "(base|draw)/'; then bad=1; fi
# calc/ and files/ never include editors/, main_window/ or any ui/ folder.
if grep -rnE '#include "(editors/|main_window/|[a-z_/]*ui/)' "$src/calc" "$src/files"; then bad=1; fi
# The calculations include no file syntax and no area folder: only base/,
# model/ and ports/.
if grep -rnE '#include "' "$src/calc" | grep -vE '#include "(base|model|ports|calc)/'; then bad=1; fi
# The sheets and the editors never include each other: what both need lives
# in framing/, which includes no area folder.
if grep -rnE '#include "editors/' "$src/drawings"; then bad=1; fi
if grep -rnE '#include "drawings/' "$src/editors"; then bad=1; fi
if grep -rnE '#include "' "$src/framing" | grep -vE '#include "(base|model|calc|draw|framing)/'; then bad=1; fi
[ $bad -eq 0 ] && echo "folder boundaries kept"
exit $bad
