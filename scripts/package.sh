#!/usr/bin/env bash
# Builds the Debian package from a clean tree: a Release build without the
# tests, installed under /usr and packed by CPack. Prints the .deb's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
dir=build-package
rm -rf "$dir"
# Debian's own compiler and linker flags, with every hardening feature.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$dir" >/dev/null
(cd "$dir" && cpack -G DEB >/dev/null)
realpath "$dir"/velmora_*.deb
