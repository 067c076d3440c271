#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running the
# lesson ("run") or also for its tests ("test"). Uses sudo when not root.
set -euo pipefail

build=(cmake g++ make qt6-base-dev fonts-dejavu-core fonts-liberation2)
# The stress tools: clang with libFuzzer and its sanitizer runtimes for the
# picture fuzzer, the XTEST headers for the soak's real pointer.
tests=(libgtest-dev xvfb xauth x11-utils imagemagick clang libfuzzer-14-dev libclang-rt-14-dev libxtst-dev)

wanted=("${build[@]}")
if [ "${1:-run}" = test ]; then
  wanted+=("${tests[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
