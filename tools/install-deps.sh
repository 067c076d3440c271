#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running the
# lesson ("run"), also for packing it as a .deb ("package"), or for all of
# that and its tests ("test"). Uses sudo when not root.
set -euo pipefail

build=(cmake g++ make qt6-base-dev fonts-dejavu-core fonts-liberation2)
# dpkg-shlibdeps for the package's dependencies; CPack finds the binaries with file.
packing=(dpkg-dev file)
tests=(libgtest-dev xvfb xauth x11-utils imagemagick lintian desktop-file-utils appstream)

wanted=("${build[@]}")
case "${1:-run}" in
  package) wanted+=("${packing[@]}") ;;
  test) wanted+=("${packing[@]}" "${tests[@]}") ;;
esac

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
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
