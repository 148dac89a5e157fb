#!/bin/sh
# The program's build tree has one configuration: run.sh and test.sh both take
# it from build_env.sh, so neither can leave build/release configured in a way
# the other does not expect (benchmarks off, no ccache).
# usage: check_scripts.sh <source dir>
set -u
root=$1
status=0
for s in run.sh test.sh; do
  if grep -nE 'cmake +-S +\. ' "$root/scripts/$s"; then
    echo "scripts/$s configures a build tree of its own; use build_env.sh"
    status=1
  fi
  if ! grep -q 'build_env.sh' "$root/scripts/$s"; then
    echo "scripts/$s does not take its configuration from build_env.sh"
    status=1
  fi
  if grep -E 'cmake --build' "$root/scripts/$s" | grep -vq -- '-j "\$jobs"'; then
    echo "scripts/$s builds without the job limit (JOBS)"
    status=1
  fi
done
exit $status
