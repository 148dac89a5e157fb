#!/usr/bin/env bash
# Runs the file readers' fuzz targets under libFuzzer, 10 s each, at most
# JOBS of them at a time (as build_env.sh reads JOBS). Prints one line per
# target as it ends, with its time and libFuzzer's last line, and then one
# with the time of them all; a target's output goes to
# LOG_DIR/fuzz-<target>.log. A target that fails (a fault found, or the
# target missing) fails the run: its log is shown and the targets still
# running are stopped.
# usage: fuzz.sh FUZZ_BUILD_DIR LOG_DIR
set -euo pipefail
build=${1:?usage: fuzz.sh FUZZ_BUILD_DIR LOG_DIR}
logs=${2:?usage: fuzz.sh FUZZ_BUILD_DIR LOG_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/build_env.sh"
at_once=$(( jobs > 0 ? jobs : 1 ))

# target:seed folder under fuzz/corpus
runs=(project_file:project list_file:list settings:settings dxf_reader:dxf jwc_reader:jwc)
declare -A target_of=() started_at=()

# Waits for one running target to end and says how it went.
finish_one() {
  local pid status=0 target log
  wait -n -p pid || status=$?
  target=${target_of[$pid]} log="$logs/fuzz-$target.log"
  unset "target_of[$pid]"
  printf '%-22s ' "fuzz-$target"
  if [ $status -ne 0 ]; then
    echo "FAILED after $(( $(date +%s) - started_at[$target] )) s (log: $log)"
    tail -n 80 "$log"
    for other in "${!target_of[@]}"; do kill "$other" 2>/dev/null || true; done
    exit 1
  fi
  echo "ok  $(( $(date +%s) - started_at[$target] )) s"
  printf '%-22s %s\n' "" "$(tail -n 1 "$log")"
}

t0=$(date +%s)
for run in "${runs[@]}"; do
  target=${run%%:*} seeds=${run##*:}
  [ ${#target_of[@]} -lt $at_once ] || finish_one
  mkdir -p "$build/corpus/$seeds"
  started_at[$target]=$(date +%s)
  "$build/fuzz_$target" "$build/corpus/$seeds" "$root/fuzz/corpus/$seeds" \
    -max_total_time=10 -rss_limit_mb=4096 -artifact_prefix="$build/" >"$logs/fuzz-$target.log" 2>&1 &
  target_of[$!]=$target
done
while [ ${#target_of[@]} -gt 0 ]; do finish_one; done
printf '%-22s ok  %s s (%s targets, at most %s at a time)\n' fuzz "$(( $(date +%s) - t0 ))" ${#runs[@]} $at_once
