#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing (as root), or says how to.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail
need=(cmake g++ make pkg-config libsdl2-dev libpng-dev googletest libgtest-dev libbenchmark-dev "$@")
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Missing packages. Install them with:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
