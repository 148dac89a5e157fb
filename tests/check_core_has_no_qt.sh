#!/bin/sh
# The core stays free of Qt: Qt headers are included in ui/ folders and in
# src/platform/ only. A tree in which no file includes one is not the
# program's source folder, and fails.
src=${1:?usage: check_core_has_no_qt.sh SRC_DIR}
with_qt=$(grep -rlE '#include <Q' "$src" 2>/dev/null)
[ -n "$with_qt" ] || { echo "no file of $src includes a Qt header: not the program's source folder"; exit 1; }
if printf '%s\n' "$with_qt" | grep -vE '/ui/|/src/platform/'; then exit 1; fi
echo "the core includes no Qt header"
