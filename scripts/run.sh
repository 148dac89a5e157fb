#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program on the sample house.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BENCH=OFF >/dev/null
cmake --build build/release --target tarvelo
sample=examples/sample_house.tvf
if [ -f "$sample" ]; then exec build/release/tarvelo "$sample"; else exec build/release/tarvelo; fi
