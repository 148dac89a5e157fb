#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in Release, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The benchmarks are
# built (not run) in the Release tree.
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
echo "== release =="
ctest --test-dir build/release --output-on-failure -j "$jobs"
