#!/bin/sh
# A source written by a script is what the script writes now: neither the
# script nor the file was changed without the other.
# usage: check_generated.sh <source dir>
set -u
root=$1
status=0
check() {  # check SCRIPT FILE
  if [ ! -f "$root/$1" ] || [ ! -f "$root/$2" ]; then
    echo "$root lacks $1 or $2"
    status=1
  elif ! sh "$root/$1" | cmp -s - "$root/$2"; then
    echo "$2 is not what $1 writes: run $1 > $2"
    status=1
  fi
}
check scripts/generate_record_fields.sh src/base/record_fields_apply.h
[ $status -eq 0 ] && echo "generated sources as their scripts write them"
exit $status
