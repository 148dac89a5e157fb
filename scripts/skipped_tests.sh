#!/bin/sh
# Names the test cases that skipped (GTEST_SKIP) in the reports gtest wrote
# into a folder, one XML file per ctest entry. ctest counts an entry with a
# skipped case in it as passed, so this is where a skip shows; why each
# skipped stands in its report.
# usage: skipped_tests.sh RESULTS_DIR
# Prints "N tests skipped: Suite.Case, ..." or "no test skipped". Fails when
# the folder holds no report: a run that wrote none must not read as one in
# which nothing skipped.
dir=${1:?usage: skipped_tests.sh RESULTS_DIR}
set -- "$dir"/*.xml
[ -f "$1" ] || { echo "no test reports in $dir"; exit 1; }
# gtest writes each case's attributes on the line of its <testcase> tag.
names=$(awk '
  function attribute(line, key) {
    if (!match(line, " " key "=\"[^\"]*\"")) return ""
    return substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 4)
  }
  /<testcase / && / result="skipped"/ { print attribute($0, "classname") "." attribute($0, "name") }
' "$@" | sort)
if [ -z "$names" ]; then
  echo "no test skipped"
  exit 0
fi
count=$(printf '%s\n' "$names" | wc -l)
word=tests
[ "$count" -eq 1 ] && word=test
echo "$count $word skipped: $(printf '%s\n' "$names" | paste -sd, - | sed 's/,/, /g')"
