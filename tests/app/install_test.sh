#!/usr/bin/env bash
# What `cmake --install` puts in place, into a throwaway prefix.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/velmora bin/velmora-print bin/velmora-studio share/man/man1/velmora-print.1.gz \
  share/man/man1/velmora-studio.1.gz share/applications/example.tarnwick.velmora-studio.desktop \
  share/metainfo/example.tarnwick.velmora-studio.metainfo.xml \
  share/icons/hicolor/scalable/apps/velmora-studio.svg share/mime/packages/velmora-calendar.xml \
  share/applications/example.tarnwick.velmora.desktop \
  share/metainfo/example.tarnwick.velmora.metainfo.xml \
  share/icons/hicolor/scalable/apps/velmora.svg \
  share/man/man1/velmora.1.gz \
  share/doc/velmora/user-guide.md \
  share/doc/velmora/examples/months-de.txt lib/velmora/modules/cups.so \
  lib/velmora/modules/ical.so lib/velmora/modules/qpdf.so \
  share/velmora/translations/velmora-studio_de.qm share/velmora/translations/velmora-studio_fr.qm \
  share/velmora/translations/velmora-studio_es.qm share/velmora/translations/velmora-studio_ja.qm; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for id in velmora velmora-studio; do
  appstreamcli validate --no-net "$prefix/share/metainfo/example.tarnwick.$id.metainfo.xml" \
    || fail "the metainfo of $id is not valid"
done
grep -q '^MimeType=application/x-velmora-calendar;$' \
  "$prefix/share/applications/example.tarnwick.velmora-studio.desktop" \
  || fail "the Studio's menu entry does not open calendar files"
xmllint --noout "$prefix/share/mime/packages/velmora-calendar.xml" || fail "the file type is not XML"
grep -q '^Icon=velmora$' "$prefix/share/applications/example.tarnwick.velmora.desktop" \
  || fail "the menu entry names another icon"
grep -q -- '--version' <<<"$(man -l "$prefix/share/man/man1/velmora.1.gz" 2>/dev/null)" \
  || fail "the manual page does not describe --version"
"$prefix/bin/velmora" --version >/dev/null || fail "the installed program does not run"
"$prefix/bin/velmora-print" --version >/dev/null || fail "the installed velmora-print does not run"
# An installed program opens the modules installed with it, under any prefix.
"$prefix/bin/velmora-print" -y 2027 -m 3 --bleed 3 -o "$prefix/shop.pdf" \
  || fail "the installed velmora-print cannot finish a PDF"
grep -aq '/TrimBox' "$prefix/shop.pdf" || fail "the installed velmora-print's PDF has no TrimBox"
echo "install: all files in place"
