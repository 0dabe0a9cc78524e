#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Runs apt-get update first, and only when something is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libbox2d-dev libsqlite3-dev libyaml-cpp-dev zlib1g-dev
  libsdl2-image-dev  # only the tests, to read back the pictures the game saves
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth time libx11-dev
  desktop-file-utils appstream)  # the menu entry's and the software-centre record's validators
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
