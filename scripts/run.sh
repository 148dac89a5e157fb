#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program on the sample house.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/build_env.sh
configure_release >/dev/null
cmake --build build/release --target tarvelo -j "$jobs"
sample=examples/sample_house.tvf
if [ -f "$sample" ]; then exec build/release/tarvelo "$sample"; else exec build/release/tarvelo; fi
