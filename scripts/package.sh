#!/bin/sh
# Builds the Debian package (build-package/velmora_<version>_<arch>.deb) and
# checks it with lintian. A release build with Debian's hardening flags and
# without the tests. Run as root on Debian 12 from the project folder.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh dpkg-dev lintian

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
cmake --build build-package --parallel "$(nproc)"
rm -f build-package/velmora_*.deb
(cd build-package && cpack -G DEB)

deb=$(ls build-package/velmora_*.deb)
echo "Checking $deb with lintian"
lintian --info --fail-on error "$deb"
echo "Built $deb"
