#!/usr/bin/env bash
# Prints, one a line, the cmake arguments that build with Debian's own
# compiler and linker flags, every hardening feature on: what a Debian package
# is built with. The tests' tree is configured so too, so that the package is
# made from the very programs the tests ran.
set -euo pipefail
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
echo "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
for kind in EXE SHARED MODULE; do
  echo "-DCMAKE_${kind}_LINKER_FLAGS=$ldflags"
done
