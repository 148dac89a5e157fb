#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in Release, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The benchmarks are
# built (not run) in the Release tree. The project-file, list-file and
# settings readers and the two drawing readers also run under libFuzzer, 10 s each, when clang is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON -DTARVELO_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
echo "== sanitizers =="
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"
# The file readers under libFuzzer for a bounded time, when clang is there.
if command -v clang++ >/dev/null 2>&1; then
  if cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null 2>&1 &&
     cmake --build build/fuzz -j "$jobs" >/dev/null 2>&1; then
    # target:seed folder under fuzz/corpus; each runs 10 s.
    for run in project_file:project list_file:list settings:settings dxf_reader:dxf jwc_reader:jwc; do
      target=${run%%:*} seeds=${run##*:}
      echo "== fuzz $target (10 s) =="
      mkdir -p "build/fuzz/corpus/$seeds"
      if ! "build/fuzz/fuzz_$target" "build/fuzz/corpus/$seeds" "fuzz/corpus/$seeds" \
           -max_total_time=10 -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ >"build/fuzz/$target.log" 2>&1; then
        tail -n 60 "build/fuzz/$target.log"
        exit 1
      fi
      tail -n 1 "build/fuzz/$target.log"
    done
  else
    echo "== fuzz: skipped (the fuzz targets did not build with clang) =="
  fi
fi

# The Release run last, so its summary closes the output.
echo "== release =="
ctest --test-dir build/release --output-on-failure -j "$jobs"
