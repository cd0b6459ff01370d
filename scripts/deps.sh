#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#   deps.sh build     what building and running the program needs
#   deps.sh package   that, plus what building the Debian package needs
#   deps.sh test      all of that, plus what the tests need
#   deps.sh test-build   what building the tests needs (the test command
#                     installs the rest, what running them needs, while it builds)
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
       qt6-translations-l10n libgl-dev libcups2-dev libical-dev
       libicu-dev libjpeg-dev libqpdf-dev qt6-image-formats-plugins fonts-liberation2 fonts-noto-core help2man)
test_build=(googletest libgtest-dev libbenchmark-dev libx11-dev clang-format)
test=("${test_build[@]}" clang libclang-rt-14-dev
      cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils qpdf
      xvfb xauth x11-utils xdotool imagemagick appstream libxml2-utils lintian
      man-db procps python3 fonts-noto-cjk fonts-droid-fallback libjpeg-turbo-progs locales
      icc-profiles-free)

package=(dpkg-dev file)

wanted=("${build[@]}")
case "${1:-build}" in
  package) wanted+=("${package[@]}") ;;
  test) wanted+=("${package[@]}" "${test[@]}") ;;
  test-build) wanted+=("${package[@]}" "${test_build[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Some tests run in German, whose numbers have a decimal comma.
if [ "${1:-build}" = test ] && ! locale -a | grep -qx 'de_DE.utf8'; then
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
