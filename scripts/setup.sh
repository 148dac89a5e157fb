#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      libcups2-dev fonts-ipafont-gothic fonts-ipafont-mincho poppler-utils
      clang libclang-rt-14-dev libxcb1-dev)
# The print system's scheduler and its tools: the printing tests start a
# scheduler of their own on a private socket. A display server and a window
# manager: the window test starts a display of its own with openbox on it.
# None of what they recommend is needed.
bare_pkgs=(cups-daemon cups-client xvfb openbox)
missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
mapfile -t missing_pkgs < <(missing "${pkgs[@]}")
mapfile -t missing_bare < <(missing "${bare_pkgs[@]}")
if [ $(( ${#missing_pkgs[@]} + ${#missing_bare[@]} )) -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  [ ${#missing_pkgs[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing_pkgs[@]}"
  [ ${#missing_bare[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_bare[@]}"
fi
