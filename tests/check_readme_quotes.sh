#!/bin/sh
# Every Japanese text the README quotes is one the program shows: it stands,
# to the letter and with its quotes, as a string in the sources.
# usage: check_readme_quotes.sh <source dir>
set -u
root=$1
quotes=$(grep -o '"[^"]*"' "$root/README.md" | LC_ALL=C grep "$(printf '[\200-\377]')")
[ -n "$quotes" ] || { echo "$root/README.md quotes no Japanese text"; exit 1; }
status=0
while IFS= read -r quote; do
  grep -rqF -- "$quote" "$root/src" || { echo "the program never says $quote"; status=1; }
done <<EOF_QUOTES
$quotes
EOF_QUOTES
[ $status -eq 0 ] && echo "$(printf '%s\n' "$quotes" | wc -l) quoted texts, each the program's own"
exit $status
