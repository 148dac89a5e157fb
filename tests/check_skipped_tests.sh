#!/bin/sh
# ctest counts an entry in which a test case skipped as passed; the test
# command names the skipped cases from the reports gtest writes. Here on real
# reports of the core tests: two cases that skip whenever they run (disabled,
# so that only this check runs them) among others, in two shards as ctest
# runs them; then cases that skipped on every machine before, which must not.
# usage: check_skipped_tests.sh <source dir> <test_core>
set -u
root=$1 test_core=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
summary() { sh "$root/scripts/skipped_tests.sh" "$dir/$1"; }
expect() {
  [ "$1" = "$2" ] || { printf 'expected: %s\nsaid:     %s\n' "$2" "$1"; exit 1; }
}

for shard in 0 1; do
  GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard GTEST_OUTPUT="xml:$dir/skips/core_$shard.xml" \
    "$test_core" --gtest_also_run_disabled_tests --gtest_filter='SkipLine.*:RecordFields.*' >/dev/null || exit 1
done
expect "$(summary skips)" "2 tests skipped: SkipLine.DISABLED_Skips, SkipLine.DISABLED_SkipsToo"

GTEST_OUTPUT="xml:$dir/one/core.xml" "$test_core" --gtest_also_run_disabled_tests \
  --gtest_filter='SkipLine.DISABLED_Skips:RecordFields.*' >/dev/null || exit 1
expect "$(summary one)" "1 test skipped: SkipLine.DISABLED_Skips"

# Nothing skips on every machine: the sample house is written again by a tool
# of its own, not by a case that skips unless asked, and the preview is held
# against paper only for the reports the arrangement mode prints. (Not run
# here: the limit building's sheets, which take long; they are generated
# alike.)
GTEST_OUTPUT="xml:$dir/none/core.xml" "$test_core" \
  --gtest_filter='SampleHouse.*:Report_Sheets/Every_Sheet.*/Sample_*' >/dev/null || exit 1
expect "$(summary none)" "no test skipped"

# A folder without reports is a run that wrote none, not one where nothing skipped.
mkdir "$dir/empty"
if summary empty >/dev/null; then echo "a folder without reports passed"; exit 1; fi
echo "skipped tests named"
