#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Dererez.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

# Building and running: `make run` needs only these.
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-webengine-dev qt6-translations-l10n
  libcurl4-openssl-dev libsodium-dev
  fonts-dejavu-core fonts-liberation libgl-dev xdg-utils xterm
)

# Testing: the real hosts, servers and readers the tests start (`install-deps.sh --test`).
if [ "${1:-}" = "--test" ]; then
  packages+=(
    xvfb xauth x11-utils xdotool imagemagick libbenchmark-dev tidy nodejs node-css-tree
    wine poppler-utils python3-pyftpdlib openssl python3-pygments ripgrep pandoc lftp
    clang valgrind
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installerer: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
