#!/bin/sh
# The fuzz stage keeps to JOBS: stand-ins for the five fuzzers, each running
# a second, note how many of them run at once. With JOBS=2 all five run, two
# side by side and never more; a fuzzer that fails fails the stage.
# usage: check_fuzz_jobs.sh <source dir>
set -u
root=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/build" "$dir/logs"
for target in project_file list_file settings dxf_reader jwc_reader; do
  cat >"$dir/build/fuzz_$target" <<STAND_IN
#!/bin/sh
touch "$dir/running.\$\$"
ls "$dir" | grep -c '^running\\.' >>"$dir/at_once"
sleep 1
rm "$dir/running.\$\$"
STAND_IN
  chmod +x "$dir/build/fuzz_$target"
done

if ! JOBS=2 bash "$root/scripts/fuzz.sh" "$dir/build" "$dir/logs" >"$dir/out" 2>&1; then
  cat "$dir/out"
  echo "the fuzz stage failed"
  exit 1
fi
runs=$(wc -l <"$dir/at_once")
most=$(sort -n "$dir/at_once" | tail -n 1)
[ "$runs" -eq 5 ] || { echo "$runs fuzzers ran, expected 5"; exit 1; }
[ "$most" -eq 2 ] || { echo "$most fuzzers ran at once with JOBS=2"; exit 1; }

printf '#!/bin/sh\nexit 1\n' >"$dir/build/fuzz_settings"
if JOBS=2 bash "$root/scripts/fuzz.sh" "$dir/build" "$dir/logs" >"$dir/out" 2>&1; then
  cat "$dir/out"
  echo "a fuzzer that failed left the stage passing"
  exit 1
fi
echo "fuzzers: all five, at most JOBS at once"
