#!/usr/bin/env bash
# Builds the Debian package and prints the .deb's path.
#   package.sh          from a clean tree: a build with Debian's flags and
#                       without the tests, installed under /usr, packed by CPack
#   package.sh DIR      packs the tree already built in DIR, which must have
#                       been configured with Debian's flags (scripts/debian-flags.sh)
#                       and built
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
dir=${1:-}
if [ -z "$dir" ]; then
  dir=build-package
  rm -rf "$dir"
  mapfile -t debian < <(bash scripts/debian-flags.sh)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${debian[@]}" \
    -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build "$dir" >/dev/null
fi
rm -f "$dir"/velmora_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
realpath "$dir"/velmora_*.deb
