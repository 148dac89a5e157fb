#!/bin/sh
# ctest counts an entry in which a test case skipped as passed; the test
# command names the skipped cases from the reports gtest writes. Here on real
# reports of the core tests: the filter's cases in two shards, as ctest runs
# them, one of them the sample writer, which skips until it is asked.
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
  env -u TARVELO_WRITE_SAMPLE GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard \
    GTEST_OUTPUT="xml:$dir/sample/core_$shard.xml" "$test_core" --gtest_filter='SampleHouse.*' >/dev/null || exit 1
done
expect "$(summary sample)" "1 test skipped: SampleHouse.RegenerateWhenAsked"

GTEST_OUTPUT="xml:$dir/none/core.xml" "$test_core" --gtest_filter='SampleHouse.EveryCheckHasValues' >/dev/null || exit 1
expect "$(summary none)" "no test skipped"

# A folder without reports is a run that wrote none, not one where nothing skipped.
mkdir "$dir/empty"
if summary empty >/dev/null; then echo "a folder without reports passed"; exit 1; fi
echo "skipped tests named"
