#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in Release, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The benchmarks are
# built (not run) in the Release tree. The file readers also run under
# libFuzzer for a bounded time when clang is there.
#
# One line per stage with its time; the compiler's and the tests' output go
# to build/logs/<stage>.log, and the log of a stage that fails is shown.
# Every stage keeps to JOBS parallel jobs (else one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
logs=build/logs
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen
started=$(date +%s)

# stage NAME COMMAND...: runs the command with its output in the stage's log.
stage() {
  local name=$1 log="$logs/$1.log" t0 status
  shift
  t0=$(date +%s)
  printf '%-22s ' "$name"
  set +e
  "$@" >"$log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    echo "FAILED after $(( $(date +%s) - t0 )) s (log: $log)"
    tail -n 80 "$log"
    exit 1
  fi
  echo "ok  $(( $(date +%s) - t0 )) s"
}
# run_tests NAME TREE: the ctest run of a build tree as a stage; the test
# binaries write their reports afresh into the tree's test-results/.
run_tests() {
  rm -rf "$2/test-results"
  stage "$1" ctest --test-dir "$2" --output-on-failure -j "$jobs"
}
# tests_summary LOG TREE INDENT: ctest's line that counts the entries of a run,
# as ctest writes it, and under it the test cases that skipped: ctest counts
# an entry in which a case skipped as passed. A run without reports fails.
tests_summary() {
  local skipped
  skipped=$(scripts/skipped_tests.sh "$2/test-results") || { echo "$skipped"; exit 1; }
  printf '%*s%s\n' "$3" "" "$(grep -E 'tests passed' "$1" | tail -n 1)"
  printf '%*s%s\n' "$3" "" "$skipped"
}

stage setup scripts/setup.sh
# After the set-up, so that a ccache it installed is used.
source scripts/build_env.sh

stage configure-release configure_release
stage build-release cmake --build build/release -j "$jobs"
stage configure-sanitizers configure_asan
stage build-sanitizers cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests test-sanitizers build/asan
tests_summary "$logs/test-sanitizers.log" build/asan 23

# The file readers under libFuzzer for a bounded time, when clang is there.
# Where clang is installed the targets must build: a fuzz run that silently
# did not happen would read as a pass.
if command -v clang++ >/dev/null 2>&1; then
  stage configure-fuzz cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}"
  stage build-fuzz cmake --build build/fuzz -j "$jobs"
  scripts/fuzz.sh build/fuzz "$logs"
else
  echo "fuzz: skipped (no clang++ on this machine)"
fi

# The Release run last, so its summary closes the output.
run_tests test-release build/release
echo "all stages passed in $(( $(date +%s) - started )) s"
tests_summary "$logs/test-release.log" build/release 0
