#!/bin/sh
# The sample writer writes examples/sample_house.tvf to the byte: the
# committed sample is the house tests/examples/sample_house.h draws, as the
# program saves it, and the README's way of writing it again works.
# usage: check_sample_writer.sh <source dir> <write_sample_house>
set -u
root=$1 writer=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
"$writer" "$dir/sample_house.tvf" || exit 1
if ! cmp "$dir/sample_house.tvf" "$root/examples/sample_house.tvf"; then
  echo "examples/sample_house.tvf is not what the writer writes now; write it again:"
  echo "  build/release/tests/write_sample_house examples/sample_house.tvf"
  exit 1
fi
echo "the writer writes examples/sample_house.tvf"
