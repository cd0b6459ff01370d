#!/usr/bin/env bash
# Checks a built velmora .deb: lintian finds no errors, its fields are filled
# in, every file is in its place in a throwaway root, and the programs run
# from there. Usage: check_package.sh PATH.deb
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

case "$(basename "$deb")" in
  velmora_2.0_*.deb) ;;
  *) fail "the package is named $(basename "$deb")" ;;
esac

lintian --fail-on error --tag-display-limit 0 "$deb" >"$root/lintian.txt" 2>&1 \
  || { cat "$root/lintian.txt"; fail "lintian reports errors"; }
grep '^W:' "$root/lintian.txt" || true

info=$(dpkg-deb -I "$deb")
for field in 'Package: velmora' 'Version: 2.0' 'Section: graphics' \
  'Homepage: https://www.tarnwick.example/' 'Maintainer: Tarnwick Inc. <support@tarnwick.example>'; do
  grep -qF "$field" <<<"$info" || fail "the control file lacks '$field'"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 qt6-image-formats-plugins libqt6widgets6 libqt6printsupport6 libqt6svg6 libcups2 libical3 libqpdf29 libicu72 libc6; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$root/fs"
for file in usr/bin/velmora usr/bin/velmora-print usr/bin/velmora-studio \
  usr/share/applications/example.tarnwick.velmora.desktop \
  usr/share/applications/example.tarnwick.velmora-studio.desktop \
  usr/share/metainfo/example.tarnwick.velmora-studio.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/velmora-studio.svg \
  usr/share/mime/packages/velmora-calendar.xml \
  usr/share/man/man1/velmora-studio.1.gz \
  usr/share/metainfo/example.tarnwick.velmora.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/velmora.svg \
  usr/share/man/man1/velmora.1.gz usr/share/man/man1/velmora-print.1.gz \
  usr/share/doc/velmora/user-guide.md usr/share/doc/velmora/copyright \
  usr/share/doc/velmora/changelog.gz usr/share/doc/velmora/examples/months-fr.txt; do
  [ -s "$root/fs/$file" ] || fail "$file is not in the package"
done
[ "$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)" = "root/root" ] || fail "files not owned by root"
# libcups, libical and libqpdf are in modules opened on first use: the
# programs link none of them.
for module in cups ical qpdf; do
  [ -s "$root/fs/usr/lib/velmora/modules/$module.so" ] || fail "usr/lib/velmora/modules/$module.so is not in the package"
done
for program in velmora velmora-print velmora-studio; do
  dynamic=$(readelf -d "$root/fs/usr/bin/$program")
  ! grep -E 'NEEDED.*(libcups|libical|libqpdf)' <<<"$dynamic" || fail "$program links what its modules hold"
done
# The programs open the modules of their own installation, here the throwaway
# root: a PDF with a print shop's boxes (libqpdf) and a day of events (libical).
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:Packaged\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$root/one.ics"
"$root/fs/usr/bin/velmora-print" -y 2027 -m 3 \
  --style wall --bleed 3 --events "$root/one.ics" -o "$root/shop.pdf" || fail "velmora-print from the package"
grep -aq '/TrimBox' "$root/shop.pdf" || fail "the packaged PDF has no TrimBox"
pdftotext "$root/shop.pdf" - | grep -q Packaged || fail "the packaged PDF lacks the event"
grep -q '^velmora 2.0$' <<<"$("$root/fs/usr/bin/velmora" --version)" || fail "velmora --version"
grep -q '^velmora-print 2.0$' <<<"$("$root/fs/usr/bin/velmora-print" --version)" || fail "velmora-print --version"
grep -q '^velmora-studio 2.0$' <<<"$("$root/fs/usr/bin/velmora-studio" --version)" || fail "velmora-studio --version"
echo "package: all checks passed"
