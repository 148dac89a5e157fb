# Sourced by run.sh and test.sh: the one configuration of each build tree, so
# that either script leaves build/release as the other expects it.
#   jobs               parallel jobs (JOBS, else every core)
#   configure_release  build/release: Release, benchmarks on, ccache when there
#   configure_asan     build/asan: Debug under ASan and UBSan, no benchmarks
jobs=${JOBS:-$(nproc)}

# ccache when installed: a second run compiles only what changed.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  # With debug information (the sanitizer and fuzz trees) ccache would also
  # key each object by the folder it was built in; without it, a fresh clone
  # finds what another clone built.
  export CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

configure_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BENCH=ON "${launcher[@]}"
}

configure_asan() {
  cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON -DTARVELO_BENCH=OFF \
    "${launcher[@]}"
}
