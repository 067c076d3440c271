#!/usr/bin/env bash
# Sets up, builds and packs the lesson as a Debian package, written into the
# checkout as hledani-maxima_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh package
# Debian's own compiler and linker flags (hardening included), as a package
# built by Debian's tools would have them; a fresh folder, since CMake reads
# them only when it first configures one.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -rf build-package
cmake -S . -B build-package -C packaging/package-build.cmake >/dev/null
cmake --build build-package -j"$(nproc)"
cpack --config build-package/CPackConfig.cmake -B build-package/cpack
cp build-package/cpack/hledani-maxima_*.deb .
ls hledani-maxima_*.deb
