#!/usr/bin/env bash
# velmora-print as a user runs it: files, exit codes and messages.
# Usage: velmora_print_test.sh VELMORA_PRINT_EXECUTABLE [sheets|messages|shop|printer]
# (one part alone, or all of them: ctest runs the parts apart, and only the
# printer's waits for its turn at the print queue)
set -euo pipefail
vp=$1
part=${2:-all}
runs() { [ "$part" = all ] || [ "$part" = "$1" ]; }
fixtures=$(cd "$(dirname "$0")/../events/fixtures" && pwd)
support=$(cd "$(dirname "$0")/../support" && pwd)
source "$(dirname "$0")/../support/cups_jobs.sh"
source "$(dirname "$0")/../support/cups_queues.sh"
source "$(dirname "$0")/stroke_widths.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Twelve small photos, JPEG, PNG and WebP alike.
make_pictures() {
  mkdir pictures
  for n in 01 02 03 04 06 07 09 10 11 12; do convert -size 400x300 "xc:#${n}8040" "pictures/$n.jpg"; done
  convert -size 400x300 xc:teal pictures/05.webp
  convert -size 400x300 xc:olive pictures/08.png
}

# The sRGB green (0,160,60) turned into Adobe RGB by ImageMagick (LittleCMS)
# with the profiles of Debian's icc-profiles-free, that profile embedded.
adobe_green() {
  local icc=/usr/share/color/icc
  convert -size 600x400 'xc:rgb(0,160,60)' -profile "$icc/sRGB.icc" \
    -profile "$icc/compatibleWithAdobeRGB1998.icc" -quality 95 "$1"
}

if runs sheets; then
grep -q -- '--week-numbers' <<<"$("$vp" --help)" || fail "--help does not list the options"
[ "$("$vp" --help | head -n 1)" = "Usage: velmora-print [options]" ] || fail "--help names no program"
[ "$("$vp" --version)" = "velmora-print 2.0" ] || fail "--version printed $("$vp" --version)"

# Twelve titles and every day of the year, leap days by the Gregorian rule.
days_in() {
  pdftotext "$1" - | tr -s ' \n' '\n\n' | grep -cE '^([1-9]|[12][0-9]|3[01])$'
}
for case in 2027:365 2100:365 2000:366; do
  year=${case%:*} want=${case#*:}
  "$vp" --year "$year" 2>err.txt || fail "--year $year failed: $(cat err.txt)"
  [ -s "calendar-$year.pdf" ] || fail "--year $year wrote no calendar-$year.pdf"
  [ ! -s err.txt ] || fail "--year $year wrote to stderr: $(cat err.txt)"
  [ "$(pdftotext "calendar-$year.pdf" - | grep -c " $year\$")" -eq 12 ] || fail "$year: not 12 titles"
  [ "$(days_in "calendar-$year.pdf")" -eq "$want" ] || fail "$year: $(days_in "calendar-$year.pdf") days, not $want"
done
grep -q 'Title: *Velmora calendar 2027' <<<"$(pdfinfo calendar-2027.pdf)" || fail "the PDF has no title"

"$vp" -y 2027 --locale de_DE -o de.pdf
grep -q 'März 2027' <<<"$(pdftotext -layout de.pdf -)" || fail "no März in German"
grep -qE '^ *M +D +M +D +F +S +S +M' <<<"$(pdftotext -layout de.pdf -)" || fail "German initials are not Monday first"

# In German a number has a decimal comma; the options still take a point.
LC_ALL=de_DE.UTF-8 "$vp" -y 2027 -k month -m 1 --size 3.5,2.5 -o size-de.pdf 2>err.txt \
  || fail "--size 3.5,2.5 in German: $(cat err.txt)"

# Week numbers keep the calendar's first day: each row's number is the ISO
# week of its Monday (Sunday 3 January 2027's row is week 1, not 53).
"$vp" -y 2027 -k month -m 1 --week-numbers -o weeks.pdf
grep -qE '^ *53 +1 +2 *$' <<<"$(pdftotext -layout weeks.pdf -)" || fail "January 2027 does not begin in week 53"
grep -qE '^ *1 +3 +4 +5 ' <<<"$(pdftotext -layout weeks.pdf -)" || fail "Sunday 3 January is not in week 1"
"$vp" -y 2027 -k month -m 1 --week-numbers --week-start monday -o weeks.pdf
grep -qE '^ *53 +1 +2 +3 *$' <<<"$(pdftotext -layout weeks.pdf -)" || fail "Monday first, January 2027 does not begin in week 53"

# Months alone mean month sheets; image sheets are named by their year and
# month, a single one exactly as given.
"$vp" -y 2027 -m 2,5 --size fit -o feb.png
[ "$(identify -format '%w' feb-2027-02.png)" -ge 2400 ] || fail "the PNG is not 300 dpi"
[ -s feb-2027-05.png ] && [ ! -e feb.png ] || fail "the sheets are not feb-2027-02.png and feb-2027-05.png: $(ls)"
"$vp" -y 2027 -m 7 -o july.png --dpi 50
[ -s july.png ] || fail "a single sheet is not written to the name given"

"$vp" -y 2027 -o year.svg
xmllint --noout year.svg || fail "the SVG is not well-formed"
grep -q '>JANUARY 2027<' year.svg || fail "the SVG does not hold the month names as text"
grep -q 'font-family="Liberation Sans, sans-serif"' year.svg \
  || fail "the SVG does not name the face drawn: $(grep -o 'font-family="[^"]*"' year.svg | sort -u)"
grep -q '<svg width="210mm" height="297mm"' year.svg || fail "the SVG is not A4 in millimetres"

# The user's locale, as cal(1) reads it; English keeps the calendar's own.
LANG=de_DE.UTF-8 "$vp" -y 2027 -o lang.pdf
grep -q 'März 2027' <<<"$(pdftotext lang.pdf -)" || fail "LANG=de_DE gives no März"
LC_ALL=en_GB.UTF-8 "$vp" -y 2027 -o lang.pdf
grep -q 'MARCH 2027' <<<"$(pdftotext lang.pdf -)" || fail "an English locale changed the names"

# What the layout cannot hold is said: a font too large for its frame, a
# face that is not installed (one line each; the calendar is printed).
"$vp" -y 2027 --font "Liberation Sans,40" -o big.pdf 2>err.txt || fail "a large font failed"
grep -q 'too large for a frame' err.txt || fail "a font too large is not told: $(cat err.txt)"
"$vp" -y 2027 --font "No Such Face,8" -o face.pdf 2>err.txt || fail "a missing face failed"
grep -q 'there is no font "No Such Face"' err.txt || fail "a missing face is not told: $(cat err.txt)"

# Real calendars (tests/events/fixtures/ORIGINS.md): their names on their days.
"$vp" -y 2027 -m 6 --events "$fixtures/holidays-se.ics" -o se.pdf 2>err.txt
[ ! -s err.txt ] || fail "the Swedish holidays wrote: $(cat err.txt)"
grep -q '25 *Midsommarafton' <<<"$(pdftotext -layout se.pdf -)" || fail "no Midsommarafton on June 25"
"$vp" -y 2021 -m 12 --events "$fixtures/google-export.ics" -o google.pdf 2>err.txt
[ "$(cat err.txt)" = "velmora-print: $fixtures/google-export.ics:37: skipped 2 faults, the first: no value for LOCATION" ] \
  || fail "the Google export's warning is not one true line: $(cat err.txt)"
grep -q '17 *Karaoke' <<<"$(pdftotext -layout google.pdf -)" || fail "the moved Karaoke is not on the 17th"

# A camera's folder: sidecars, a thumbnail cache, a hidden file and notes are
# passed over; the k-th photo is month k's.
mkdir camera
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
  convert -size 40x30 "xc:#${n}2080" "camera/IMG_00$n.JPG"
  echo '<x:xmpmeta/>' >"camera/IMG_00$n.xmp"
done
echo cache >camera/Thumbs.db && echo hidden >camera/.hidden.jpg && echo notes >camera/notes.txt
"$vp" -y 2027 -m 3,6 --pictures camera -o camera.pdf 2>err.txt || fail "the camera folder failed: $(cat err.txt)"
[ "$(pdfimages -list camera.pdf | awk 'NR > 2' | wc -l)" -eq 2 ] || fail "not one photo per sheet"
for page in 1:03 2:06; do
  pdfimages -f "${page%:*}" -l "${page%:*}" -png camera.pdf "shown-${page#*:}"
  [ "$(convert "shown-${page#*:}-000.png" -format '%[pixel:p{5,5}]' info:)" = \
    "$(convert "camera/IMG_00${page#*:}.JPG" -format '%[pixel:p{5,5}]' info:)" ] \
    || fail "sheet ${page%:*} does not hold IMG_00${page#*:}"
done

# The wall: twelve sheets, every picture in the same box whatever its shape,
# each event's name inside its day's cell, Sundays tinted and Wednesdays not.
mkdir wall && cd wall
shapes=(1200x800 800x1200 1500x500 300x200)
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
  convert -size "${shapes[$((10#$n % 4))]}" "gradient:#${n}4080-#f0${n}30" "../pics-$n.jpg"
done
mkdir pictures && mv ../pics-*.jpg pictures/
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN \
  BEGIN:VEVENT UID:1 'DTSTART;VALUE=DATE:19900317' RRULE:FREQ=YEARLY 'SUMMARY:Anna birthday' END:VEVENT \
  END:VCALENDAR >birthdays.ics
"$vp" -y 2027 --style wall --pictures pictures --holidays "$fixtures/holidays-se.ics" \
  --events birthdays.ics -o wall.pdf 2>err.txt || fail "the wall failed: $(cat err.txt)"
# The photos of 800 by 1200, 1500 by 500 and 300 by 200 pixels print under 150
# pixels per inch in the box, each said once; nothing else is said.
[ "$(grep -c 'pixels per inch, under 150' err.txt)" = 9 ] && [ "$(wc -l <err.txt)" = 9 ] \
  || fail "the wall wrote: $(cat err.txt)"
grep -qi 'pics-03.jpg" for march prints at 3[0-9] pixels per inch' err.txt \
  || fail "the 300 by 200 photo's resolution is not told: $(cat err.txt)"
# A 300 by 200 photo on an A3 wall: stored at its own pixels, marked to be
# scaled up smoothly, and told; a camera's photo is stored at 300 pixels per
# inch, and nothing is said.
convert -size 300x200 gradient:red-blue small.jpg
"$vp" -y 2027 --style wall --paper A3 -m 1 --picture small.jpg -o small.pdf 2>err.txt
grep -q 'small.jpg" for .* prints at 2[0-9] pixels per inch, under 150' err.txt \
  || fail "the small photo's resolution is not told: $(cat err.txt)"
pdfimages -list small.pdf | awk 'NR == 3 {exit !($4 <= 300 && $5 <= 200 && $10 == "yes")}' \
  || fail "the small photo is not stored as it is: $(pdfimages -list small.pdf)"
convert -size 4000x3000 gradient:red-blue large.jpg
"$vp" -y 2027 --style wall --paper A3 -m 1 --picture large.jpg -o large.pdf 2>err.txt
[ ! -s err.txt ] || fail "the camera's photo wrote: $(cat err.txt)"
[ "$(pdfimages -list large.pdf | awk 'NR == 3 {print $13, $10}')" = "300 no" ] \
  || fail "the camera's photo is not stored at 300 pixels per inch: $(pdfimages -list large.pdf)"
# A tall photo whose top fifth is red, in the wall's landscape box: the PDF
# keeps the part the box shows, red along its top when framed from the top
# edge, and no red when framed from the bottom edge.
convert -size 600x1000 xc:blue -fill red -draw "rectangle 0,0 599,199" tall.png
for case in 0.5,0:FE0000:1 0.5,1:0000FE:0; do
  IFS=: read -r focus top red <<<"$case"
  "$vp" -y 2027 --style wall -m 1 --picture 1=tall.png --focus "1=$focus" -o framed.pdf 2>err.txt \
    || fail "--focus 1=$focus failed: $(cat err.txt)"
  rm -f framed-*.png && pdfimages -png framed.pdf framed
  [ "$(convert framed-000.png -format '%[hex:p{0,0}] %[fx:round(maxima.r)]' info:)" = "$top $red" ] \
    || fail "--focus 1=$focus framed the photo as $(convert framed-000.png -format '%[hex:p{0,0}] %[fx:maxima.r]' info:)"
done
"$vp" -y 2027 --style wall -m 1,2 --picture 1=tall.png --focus 2=0.5,0 -o framed.pdf 2>err.txt
grep -qx "velmora-print: --focus 2=0.5,0: month 2 has no photo; left out" err.txt \
  || fail "a framing without a photo wrote: $(cat err.txt)"
# Photos in another colour space print in sRGB: the Adobe RGB green
# (unconverted it prints as about 89,158,69), sampled in the middle of the
# photo's box.
adobe_green adobe.jpg
identify -verbose adobe.jpg | grep -q 'icc:description: Compatible with Adobe RGB (1998)' \
  || fail "ImageMagick embedded no Adobe RGB profile"
"$vp" -y 2027 --style wall -m 1 --picture adobe.jpg -o adobe.pdf 2>err.txt \
  || fail "the Adobe RGB photo failed: $(cat err.txt)"
! grep -q 'colour profile' err.txt || fail "the Adobe RGB profile was not used: $(cat err.txt)"
pdftoppm -r 30 -png -singlefile adobe.pdf adobe
# pdftohtml's boxes are at 1.5 times the page's points.
read -r x y <<<"$(pdftohtml -xml -stdout adobe.pdf | grep -o '<image [^>]*' | head -n 1 |
  sed -E 's/.*top="([0-9]+)" left="([0-9]+)" width="([0-9]+)" height="([0-9]+)".*/\2 \3 \1 \4/' |
  awk '{ printf "%d %d\n", ($1 + $2 / 2) / 1.5 * 30 / 72, ($3 + $4 / 2) / 1.5 * 30 / 72 }')"
read -r r g b <<<"$(convert adobe.png -format "%[fx:round(255*p{$x,$y}.r)] %[fx:round(255*p{$x,$y}.g)] %[fx:round(255*p{$x,$y}.b)]" info:)"
awk -v r="$r" -v g="$g" -v b="$b" 'function off(v, w) { return v > w ? v - w : w - v }
  BEGIN { exit !(off(r, 0) <= 16 && off(g, 160) <= 16 && off(b, 60) <= 16) }' \
  || fail "the Adobe RGB green printed as $r,$g,$b at $x,$y, not about 0,160,60"
[ "$(pdfinfo wall.pdf | awk '/^Pages:/ {print $2}')" = 12 ] || fail "the wall has not 12 sheets"
boxes=$(pdftohtml -xml -stdout wall.pdf | grep -o '<image top="[0-9]*" left="[0-9]*" width="[0-9]*" height="[0-9]*"')
[ "$(wc -l <<<"$boxes")" = 12 ] || fail "not a picture on every sheet: $boxes"
[ "$(sort -u <<<"$boxes" | wc -l)" = 1 ] || fail "the pictures are not in one box: $boxes"
# Anna's birthday, 17 March 2027 (a Wednesday): under its number, left of the 18th.
march=$(pdftotext -bbox -f 3 -l 3 wall.pdf -)
word() { grep -m1 ">$1<" <<<"$march" | sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)".*/\1 \2/'; }
read -r x17 y17 <<<"$(word 17)"
read -r x18 _ <<<"$(word 18)"
read -r xa ya <<<"$(word Anna)"
awk -v a="$xa" -v b="$ya" -v x="$x17" -v y="$y17" -v n="$x18" \
  'BEGIN { exit !(a >= x - 1 && a < n && b > y && b < y + 60) }' \
  || fail "the birthday is not in its day's cell: $xa,$ya against 17 at $x17,$y17"
grep -q '>Skärtorsdagen<' <<<"$march" || fail "the holiday is not written in its day"
pdftoppm -r 30 -f 3 -l 3 -png wall.pdf sheet
tint() { convert sheet-03.png -format "%[hex:p{$1,$2}]" info:; }
# The last row's cells, near their bottom: Sunday 28 is tinted, Wednesday 31 not.
read -r x28 y28 <<<"$(word 28 | tail -n 1)"
[ "$(tint $(awk -v x="$x28" -v y="$y28" 'BEGIN { printf "%d %d", x * 30 / 72 + 2, y * 30 / 72 + 20 }'))" != FFFFFF ] \
  || fail "Sunday the 28th is not tinted"
read -r x31 y31 <<<"$(word 31)"
[ "$(tint $(awk -v x="$x31" -v y="$y31" 'BEGIN { printf "%d %d", x * 30 / 72 + 2, y * 30 / 72 + 20 }'))" = FFFFFF ] \
  || fail "Wednesday the 31st is tinted"

# Letters the face joins (ff, ffi) read back as letters, not as ligatures.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN BEGIN:VEVENT UID:joined \
  "DTSTART;VALUE=DATE:20270310" "SUMMARY:Office staff" END:VEVENT END:VCALENDAR >joined.ics
"$vp" -y 2027 --style wall -m 3 --events joined.ics -o joined.pdf
grep -q 'Office staff' <<<"$(pdftotext joined.pdf -)" \
  || fail "the joined letters read back as: $(pdftotext joined.pdf - | grep -i 'staff')"
# Two events files that give no colour: each file's events in a colour of its own.
for file in family:20270309:Dentist office:20270310:Audit; do
  IFS=: read -r name day summary <<<"$file"
  printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN BEGIN:VEVENT "UID:$name" \
    "DTSTART;VALUE=DATE:$day" "SUMMARY:$summary" END:VEVENT END:VCALENDAR >"$name.ics"
done
"$vp" -y 2027 --style wall -m 3 --events family.ics --events office.ics -o two.pdf 2>err.txt \
  || fail "two events files failed: $(cat err.txt)"
pdftoppm -r 144 -png -singlefile two.pdf two
two=$(pdftotext -bbox two.pdf -)
# The darkest colour within a word's box, at 2 pixels a point.
ink() {
  grep -m1 ">$1<" <<<"$two" | sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)".*/\1 \2 \3 \4/' \
    | awk '{ printf "%dx%d+%d+%d", ($3 - $1) * 2, ($4 - $2) * 2, $1 * 2, $2 * 2 }' \
    | xargs -I{} convert two.png -crop {} +repage -format %c histogram:info:- \
    | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+)\).*#([0-9A-F]{6}).*/\1 \2 \3 \4/' \
    | awk '{ print $1 + $2 + $3, $4 }' | sort -n | head -n 1 | cut -d' ' -f2
}
dentist=$(ink Dentist) audit=$(ink Audit)
{ [ -n "$dentist" ] && [ -n "$audit" ]; } || fail "the two files' events are not on the sheet"
[ "$dentist" != "$audit" ] || fail "two events files' texts are both #$dentist"

# A yearly birthday from 1987 on the 2027 wall: the age reached beside the name.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN BEGIN:VEVENT UID:anna \
  'DTSTART;VALUE=DATE:19870317' RRULE:FREQ=YEARLY SUMMARY:Anna END:VEVENT END:VCALENDAR >ages.ics
"$vp" -y 2027 --style wall -m 3 --birthdays ages.ics -o ages.pdf 2>err.txt \
  || fail "--birthdays failed: $(cat err.txt)"
grep -q 'Anna (40)' <<<"$(pdftotext ages.pdf -)" || fail "no (40) beside the birthday: $(pdftotext ages.pdf -)"

# The same month on A3 is about √2 larger than on A4; a fitted classic A3
# year's days are at least 1.3 times the default A4 year's.
height() { grep -m1 ">$2<" <<<"$(pdftotext -bbox "$1" -)" | sed -E 's/.*yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)".*/\1 \2/' | awk '{print $2 - $1}'; }
"$vp" -y 2027 --style wall -m 3 -o a4.pdf
"$vp" -y 2027 --style wall -m 3 --paper A3 -o a3.pdf
"$vp" -y 2027 --size fit --paper A3 -o fit-a3.pdf
"$vp" -y 2027 -o year-a4.pdf
for w in March 15; do
  awk -v a="$(height a3.pdf $w)" -v b="$(height a4.pdf $w)" 'BEGIN { exit !(a >= 1.3 * b) }' \
    || fail "$w on A3 is not 1.3 times A4's"
done
awk -v a="$(height fit-a3.pdf 15)" -v b="$(height year-a4.pdf 15)" 'BEGIN { exit !(a >= 1.3 * b) }' \
  || fail "a fitted A3 year's days are not 1.3 times the A4 year's"

# The planner: one landscape sheet, February 28 days long in 2027, 29 in 2028;
# a name longer than its column ("Midsommarafton") is cut there, never moved
# to another sheet.
for year in 2027:28:1 2028:29:1; do
  IFS=: read -r y _ with <<<"$year"
  holidays=()
  [ "$y" = 2028 ] && holidays=(--holidays "$fixtures/holidays-se.ics")
  "$vp" -y "$y" --style planner "${holidays[@]}" -o planner.pdf
  size=$(pdfinfo planner.pdf | awk '/^Page size:/ {print $3, $5}')
  [ "$(pdfinfo planner.pdf | awk '/^Pages:/ {print $2}')" = "$with" ] && awk -v s="$size" 'BEGIN { split(s, a, " "); exit !(a[1] > a[2]) }' \
    || fail "the planner is not $with landscape sheet(s): $size"
  xfeb=$(grep -m1 '>February<' <<<"$(pdftotext -bbox -f 1 -l 1 planner.pdf -)" | sed -E 's/.*xMin="([0-9.]+)".*xMax="([0-9.]+)".*/\1 \2/')
  days=$(pdftotext -bbox -f 1 -l 1 planner.pdf - | awk -v r="$xfeb" 'BEGIN { split(r, c, " ") }
    /<word/ { match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, />[0-9]+</); if (RSTART && x > c[1] - 40 && x < c[2] + 20) n[substr($0, RSTART + 1, RLENGTH - 2)] = 1 }
    END { m = 0; for (d in n) if (d + 0 > m && d + 0 <= 31) m = d + 0; print m }')
  [ "$days" = "$(cut -d: -f2 <<<"$year")" ] || fail "February $y has $days days in the planner"
done
grep -q '23 Mids' <<<"$(pdftotext planner.pdf -)" || fail "no Midsummer's Eve in its row"
"$vp" -y 2028 --style planner --holidays "$fixtures/holidays-se.ics" --check >check.txt 2>&1 \
  || fail "the planner's check failed: $(cat check.txt)"
grep -qx 'Cut: 2028-06-23 Midsommarafton (2028)' check.txt || fail "the cut name is not told: $(cat check.txt)"
# With a region's holidays and a family's seven events, on A3 and A4: one
# sheet, every month named.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN \
  BEGIN:VEVENT UID:1 'DTSTART;VALUE=DATE:20270512' 'DTEND;VALUE=DATE:20270517' 'SUMMARY:Grandparents visiting' END:VEVENT \
  BEGIN:VEVENT UID:2 'DTSTART:20270505T183000' 'DTEND:20270505T200000' 'RRULE:FREQ=WEEKLY;COUNT=8' SUMMARY:Choir END:VEVENT \
  BEGIN:VEVENT UID:3 'DTSTART;VALUE=DATE:20271101' 'DTEND;VALUE=DATE:20271106' 'SUMMARY:Autumn break' END:VEVENT \
  BEGIN:VEVENT UID:4 'DTSTART;VALUE=DATE:20270913' 'SUMMARY:Dentist appointment with Dr Okonkwo-Whitfield' END:VEVENT \
  BEGIN:VEVENT UID:5 'DTSTART;VALUE=DATE:20270726' 'DTEND;VALUE=DATE:20270809' 'SUMMARY:Summer holiday in the Lake District' END:VEVENT \
  BEGIN:VEVENT UID:6 'DTSTART;VALUE=DATE:20270619' 'SUMMARY:Wedding of Priya and Tom' END:VEVENT \
  BEGIN:VEVENT UID:7 'DTSTART;VALUE=DATE:20271224' 'SUMMARY:Christmas Eve dinner at Grandma' END:VEVENT \
  END:VCALENDAR >seven.ics
for paper in A3 A4; do
  "$vp" -y 2027 --style planner --holidays-for GB-ENG --events seven.ics --paper "$paper" --locale en_GB \
    -o "family-$paper.pdf" 2>err.txt || fail "the $paper planner failed: $(cat err.txt)"
  [ "$(pdfinfo "family-$paper.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "the $paper planner is not one sheet"
  for m in January February March April May June July August September October November December; do
    grep -qw "$m" <<<"$(pdftotext "family-$paper.pdf" -)" || fail "the $paper planner has no $m"
  done
done

# Any start, any length: a wall of sixteen months from September 2027, each
# sheet titled with its own year; a planner of a school year, its columns
# September to August under "2027–2028"; a sheet's image named by its year
# and month, after the cover.
"$vp" --start 2027-09 --count 16 --style wall -o run.pdf 2>err.txt || fail "the run failed: $(cat err.txt)"
[ ! -s err.txt ] || fail "the run wrote: $(cat err.txt)"
[ "$(pdfinfo run.pdf | awk '/^Pages:/ {print $2}')" = 16 ] || fail "the run has not 16 sheets"
for sheet in "1:September 2027" "4:December 2027" "5:January 2028" "16:December 2028"; do
  page=${sheet%%:*} title=${sheet#*:}
  grep -q "^$title\$" <<<"$(pdftotext -f "$page" -l "$page" run.pdf - | head -n 3)" \
    || fail "sheet $page is not $title: $(pdftotext -f "$page" -l "$page" run.pdf - | head -n 3)"
done
# February 2028 (the sixth sheet) has its leap day.
grep -qx 29 <<<"$(pdftotext -f 6 -l 6 run.pdf -)" || fail "February 2028 has no 29th"
"$vp" --start 2027-09 --style planner -o school.pdf
[ "$(pdfinfo school.pdf | awk '/^Pages:/ {print $2}')" = 1 ] || fail "the school year is not one sheet"
grep -q '2027–2028' <<<"$(pdftotext school.pdf -)" || fail "the school year is not titled 2027–2028"
columns=$(pdftotext -bbox school.pdf - | awk '/>(January|February|March|April|May|June|July|August|September|October|November|December)</ {
    match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
    match($0, />[A-Za-z]+</); print x, substr($0, RSTART + 1, RLENGTH - 2) }' | sort -n | cut -d' ' -f2 | tr '\n' ' ')
[ "$columns" = "September October November December January February March April May June July August " ] \
  || fail "the school year's columns are: $columns"
"$vp" --start 2027-11 --count 3 --style wall --dpi 30 -o run.png
[ "$(ls run-*.png | tr '\n' ' ')" = "run-2027-11.png run-2027-12.png run-2028-01.png " ] \
  || fail "the run's images are: $(ls run-*.png)"
# Holidays of a run are read for every month: Midsummer's Eve 2028 on the
# run's eleventh sheet.
"$vp" --start 2027-08 --count 12 --style wall -m 11 --holidays "$fixtures/holidays-se.ics" -o summer.pdf
grep -q 'Midsommarafto' <<<"$(pdftotext summer.pdf -)" || fail "June 2028 has no Midsummer's Eve"
grep -q 'June 2028' <<<"$(pdftotext summer.pdf -)" || fail "-m 11 from August 2027 is not June 2028"

# A cover: a first sheet with the photo and the calendar's title, then the
# twelve months; --title replaces the title.
# Large enough to print sharp: a soft cover is warned about.
convert -size 2400x1600 gradient:skyblue-seagreen cover.jpg
"$vp" -y 2027 --cover cover.jpg --style wall -o cover.pdf 2>err.txt || fail "the cover failed: $(cat err.txt)"
[ ! -s err.txt ] || fail "the cover wrote: $(cat err.txt)"
[ "$(pdfinfo cover.pdf | awk '/^Pages:/ {print $2}')" = 13 ] || fail "a wall with a cover has not 13 sheets"
[ "$(pdftotext -f 1 -l 1 cover.pdf - | tr -d '\f' | grep -v '^$')" = 2027 ] \
  || fail "the cover's text is not 2027: $(pdftotext -f 1 -l 1 cover.pdf -)"
[ "$(pdfimages -f 1 -l 1 -list cover.pdf | awk 'NR > 2' | wc -l)" = 1 ] || fail "the cover has no photo"
grep -q 'January 2027' <<<"$(pdftotext -f 2 -l 2 cover.pdf -)" || fail "the second sheet is not January"
"$vp" --start 2027-09 --cover cover.jpg --title "Our school year" -k month -o cover-title.pdf
[ "$(pdfinfo cover-title.pdf | awk '/^Pages:/ {print $2}')" = 13 ] || fail "a classic run with a cover has not 13 sheets"
grep -q 'Our school year' <<<"$(pdftotext -f 1 -l 1 cover-title.pdf -)" || fail "--title is not the cover's"
"$vp" --start 2027-09 --cover cover.jpg --style wall -m 1 -o cover.png --dpi 30
[ -s cover-cover.png ] && [ -s cover-2027-09.png ] || fail "the cover's image is not named: $(ls cover-*.png)"
convert -size 300x200 xc:gold small-cover.jpg
"$vp" -y 2027 --cover small-cover.jpg --style wall -m 1 -o small-cover.pdf 2>err.txt
grep -q 'small-cover.jpg" for the cover prints at [0-9]* pixels per inch, under 150' err.txt \
  || fail "a soft cover is not told: $(cat err.txt)"

# Right to left in every style: the next day of a week stands left of the
# day before. January 2027 begins on a Friday: he_IL's week (from Monday)
# holds the 1st and the 2nd; ar_EG's begins on Saturday, the 2nd, and holds
# the 2nd and the 3rd.
for case in he_IL:1:2 ar_EG:2:3; do
  IFS=: read -r locale first next <<<"$case"
  for style in classic wall; do
    "$vp" -y 2027 --locale "$locale" --style "$style" -m 1 -o rtl.pdf
    text=$(pdftotext -bbox rtl.pdf -)
    x1=$(grep -m1 ">$first<" <<<"$text" | sed -E 's/.*xMin="([0-9.]+)".*/\1/')
    x2=$(grep -m1 ">$next<" <<<"$text" | sed -E 's/.*xMin="([0-9.]+)".*/\1/')
    awk -v a="$x2" -v b="$x1" 'BEGIN { exit !(a < b) }' \
      || fail "$locale $style: the ${next}nd is not left of the ${first}st ($x2, $x1)"
  done
done

# Every script: the month names are the PDF's text, in embedded faces, and
# nothing is said.
for case in ja_JP:3月 zh_CN:3月 ko_KR:3월 ru_RU:Март el_GR:Μάρτιος; do
  "$vp" -y 2027 --locale "${case%%:*}" -m 3 --style wall -o script.pdf 2>err.txt
  [ ! -s err.txt ] || fail "${case%%:*} wrote: $(cat err.txt)"
  grep -q "${case#*:}" <<<"$(pdftotext script.pdf -)" || fail "${case%%:*}: no ${case#*:} in the text"
  pdffonts script.pdf | awk 'NR > 2 && $(NF-4) != "yes" { exit 1 }' || fail "${case%%:*}: a face is not embedded"
done
# A character no face has: one line, and the calendar is printed.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 BEGIN:VEVENT 'DTSTART;VALUE=DATE:20270314' \
  "SUMMARY:Code $(printf '\xee\x80\x80')" END:VEVENT END:VCALENDAR >private.ics
"$vp" -y 2027 --style wall -m 3 --events private.ics -o private.pdf 2>err.txt || fail "a private character failed"
[ "$(wc -l <err.txt)" = 1 ] && grep -q 'no installed font has every character' err.txt \
  || fail "a character no face has is not told: $(cat err.txt)"

# Ranges as bars, names that wrap, steady type, colour with meaning.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN \
  BEGIN:VEVENT UID:1 'DTSTART;VALUE=DATE:20270712' 'DTEND;VALUE=DATE:20270721' 'SUMMARY:Summer house in Dalarna' END:VEVENT \
  BEGIN:VEVENT UID:2 'DTSTART;VALUE=DATE:20270707' 'SUMMARY:Annual general meeting of the allotment society' END:VEVENT \
  BEGIN:VEVENT UID:3 'DTSTART;VALUE=DATE:20270719' 'DTEND;VALUE=DATE:20270731' 'SUMMARY:Erik on holiday' END:VEVENT \
  BEGIN:VEVENT UID:4 'DTSTART;VALUE=DATE:20270722' 'DTEND;VALUE=DATE:20270801' 'SUMMARY:Office closed' END:VEVENT \
  BEGIN:VEVENT UID:5 'DTSTART;VALUE=DATE:20270106' 'SUMMARY:Dentist' END:VEVENT \
  END:VCALENDAR >summer.ics
# 12 to 20 July: two rows of a Sunday-first grid, the name once in each.
"$vp" -y 2027 --style wall -m 7 --events summer.ics -o july.pdf
[ "$(pdftotext july.pdf - | grep -c 'Summer house in Dalarna')" = 2 ] \
  || fail "the 9-day event is not named once a row: $(pdftotext july.pdf - | grep -c 'Summer house')"
"$vp" -y 2027 --style wall -m 7 --events summer.ics --paper A3 -o july-a3.pdf
for w in Annual general meeting of the allotment society; do
  grep -qw "$w" <<<"$(pdftotext july-a3.pdf -)" || fail "\"$w\" of the long name is not on A3"
done
# January 2027 has six rows, March five: the same day numbers' height.
"$vp" -y 2027 --style wall -m 1,3 --events summer.ics -o rows.pdf
words=$(pdftotext -bbox rows.pdf -)
jan=$(grep '>15<' <<<"$words" | head -n 1 | sed -E 's/.*yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)".*/\1 \2/' | awk '{print $2 - $1}')
mar=$(grep '>15<' <<<"$words" | sed -n 2p | sed -E 's/.*yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)".*/\1 \2/' | awk '{print $2 - $1}')
[ -n "$jan" ] && [ "$jan" = "$mar" ] || fail "six and five rows have numbers of ${jan} and ${mar} points"
# The 6th of January has only an event: its number in ink, the event in its colour.
"$vp" -y 2027 --style wall -m 1 --events summer.ics -o jan.svg
grep -B1 '^ *>6</text>' jan.svg | grep -q 'text fill="#202020"' || fail "the event coloured its day's number"
grep -B1 '^ *>Dentist</text>' jan.svg | grep -q 'text fill="#1f60c0"' || fail "the event is not in its colour"
# The planner keeps both of two overlapping ranges.
"$vp" -y 2027 --style planner --events summer.ics -o overlap.pdf
for w in Erik Office; do grep -q "$w" <<<"$(pdftotext overlap.pdf -)" || fail "the planner hides $w's range"; done

# The locale's own words; the faces.
"$vp" -y 2027 --style wall -m 3 --locale ja_JP -o ja.pdf
grep -q '2027年3月' <<<"$(pdftotext ja.pdf - | tr -d ' ')" || fail "no 2027年3月 in the Japanese title"
"$vp" -y 2027 --style wall -m 3 --locale de_DE --week-numbers -o de.pdf
header=$(pdftotext -layout de.pdf - | sed -n '/März/,$p' | grep -m1 -E '\bMo\b' | awk '{print $1}')
[ -n "$header" ] && [ "$header" != Wk ] && [ "$header" != Mo ] || fail "the German week header is \"$header\""
"$vp" -y 2027 --style wall -m 3 --locale en_US --week-numbers -o us.pdf
grep -q 'letter' <<<"$(pdfinfo us.pdf)" || fail "--locale en_US does not give Letter"
grep -qE '^ *Wk +Sun +Mon' <<<"$(pdftotext -layout us.pdf -)" || fail "en_US with week numbers is not Sunday first"
"$vp" -y 2027 --style wall -m 3 --font "DejaVu Serif" -o serif.pdf
grep -q DejaVuSerif <<<"$(pdffonts serif.pdf)" || fail "--font DejaVu Serif is not used by the wall"
"$vp" -y 2027 --style wall -m 3 --font "No Such Face" -o noface.pdf 2>err.txt || fail "a missing wall face failed"
[ "$(wc -l <err.txt)" = 1 ] && grep -q 'there is no font "No Such Face"' err.txt || fail "a missing wall face: $(cat err.txt)"
"$vp" -y 2027 -k month -m 3 --locale ja_JP -o classic-ja.pdf
grep -q '3月' <<<"$(pdftotext classic-ja.pdf -)" || fail "the classic Japanese month does not read back as 3月"
cd ..

# A picture given as the output is refused and stays as it was.
cp camera/IMG_0001.JPG photo.jpg && cp photo.jpg photo.png
"$vp" -y 2027 -m 1 --picture photo.png -o photo.png 2>err.txt && fail "the picture was overwritten"
cmp -s photo.png photo.jpg || fail "the picture changed"

# Events from an iCalendar file: a day, a yearly birthday since 1990, five
# days in August and a weekly event with one date left out.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN \
  BEGIN:VEVENT UID:1 'DTSTART;VALUE=DATE:20270501' 'SUMMARY:Labour Day' END:VEVENT \
  BEGIN:VEVENT UID:2 'DTSTART;VALUE=DATE:19900314' RRULE:FREQ=YEARLY SUMMARY:Birthday END:VEVENT \
  BEGIN:VEVENT UID:3 'DTSTART;VALUE=DATE:20270802' 'DTEND;VALUE=DATE:20270807' \
  'SUMMARY:Summer camp' END:VEVENT \
  BEGIN:VEVENT UID:4 DTSTART:20270301T180000Z DTEND:20270301T190000Z \
  'RRULE:FREQ=WEEKLY;COUNT=5' EXDATE:20270315T180000Z SUMMARY:Choir END:VEVENT \
  END:VCALENDAR >events.ics
make_pictures
"$vp" -y 2027 -k month -m 3,5,8 --events events.ics --pictures pictures -o events.pdf
march=$(pdftotext -f 1 -l 1 -layout events.pdf -)
grep -q '14 *Birthday' <<<"$march" || fail "the birthday is not listed in March"
grep -q '8 *Choir' <<<"$march" || fail "the choir is not listed in March"
grep -q '15 *Choir' <<<"$march" && fail "the excluded date is listed"
grep -q 'Labour Day' <<<"$(pdftotext -f 2 -l 2 events.pdf -)" || fail "May 1 is not listed"
grep -q 'Summer camp' <<<"$(pdftotext -f 3 -l 3 events.pdf -)" || fail "the August event is not listed"
[ "$(pdfimages -list events.pdf | awk 'NR > 2 {print $1}' | tr '\n' ' ')" = "1 2 3 " ] \
  || fail "not one picture on each sheet: $(pdfimages -list events.pdf)"
"$vp" -y 2027 --events events.ics -o year-events.pdf
grep -q 'Birthday' <<<"$(pdftotext year-events.pdf -)" && fail "a year sheet lists events"

# Holidays built in: the days off the law gives, by region, for three years
# (Easter-relative, nth-weekday, substitute, lunar and astronomical days).
law() {
  case $1 in
    DE-BY:2027) echo 01-01 01-06 03-26 03-29 05-01 05-06 05-17 05-27 10-03 11-01 12-25 12-26 ;;
    DE-BY:2031) echo 01-01 01-06 04-11 04-14 05-01 05-22 06-02 06-12 10-03 11-01 12-25 12-26 ;;
    DE-BY:2038) echo 01-01 01-06 04-23 04-26 05-01 06-03 06-14 06-24 10-03 11-01 12-25 12-26 ;;
    GB-SCT:2027) echo 01-01 01-02 01-04 03-26 05-03 05-31 08-02 11-30 12-25 12-26 12-27 12-28 ;;
    GB-SCT:2031) echo 01-01 01-02 04-11 05-05 05-26 08-04 12-01 12-25 12-26 ;;
    GB-SCT:2038) echo 01-01 01-02 01-04 04-23 05-03 05-31 08-02 11-30 12-25 12-26 12-27 12-28 ;;
    US:2027) echo 01-01 01-18 02-15 05-31 06-18 06-19 07-04 07-05 09-06 10-11 11-11 11-25 12-24 12-25 12-31 ;;
    US:2031) echo 01-01 01-20 02-17 05-26 06-19 07-04 09-01 10-13 11-11 11-27 12-25 ;;
    US:2038) echo 01-01 01-18 02-15 05-31 06-18 06-19 07-04 07-05 09-06 10-11 11-11 11-25 12-24 12-25 12-31 ;;
    FR:2027) echo 01-01 03-29 05-01 05-06 05-08 05-17 07-14 08-15 11-01 11-11 12-25 ;;
    FR:2031) echo 01-01 04-14 05-01 05-08 05-22 06-02 07-14 08-15 11-01 11-11 12-25 ;;
    FR:2038) echo 01-01 04-26 05-01 05-08 06-03 06-14 07-14 08-15 11-01 11-11 12-25 ;;
    AU-NSW:2027) echo 01-01 01-26 03-26 03-27 03-28 03-29 04-25 06-14 10-04 12-25 12-26 12-27 12-28 ;;
    AU-NSW:2031) echo 01-01 01-27 04-11 04-12 04-13 04-14 04-25 06-09 10-06 12-25 12-26 ;;
    AU-NSW:2038) echo 01-01 01-26 04-23 04-24 04-25 04-26 06-14 10-04 12-25 12-26 12-27 12-28 ;;
    CA-QC:2027) echo 01-01 03-26 03-29 05-24 06-24 07-01 09-06 10-11 12-25 ;;
    CA-QC:2031) echo 01-01 04-11 04-14 05-19 06-24 07-01 09-01 10-13 12-25 ;;
    CA-QC:2038) echo 01-01 04-23 04-26 05-24 06-24 07-01 09-06 10-11 12-25 ;;
    CH-ZH:2027) echo 01-01 03-26 03-29 05-01 05-06 05-17 08-01 12-25 12-26 ;;
    CH-ZH:2031) echo 01-01 04-11 04-14 05-01 05-22 06-02 08-01 12-25 12-26 ;;
    CH-ZH:2038) echo 01-01 04-23 04-26 05-01 06-03 06-14 08-01 12-25 12-26 ;;
    SE:2027) echo 01-01 01-06 03-26 03-28 03-29 05-01 05-06 05-16 06-06 06-26 11-06 12-25 12-26 ;;
    SE:2031) echo 01-01 01-06 04-11 04-13 04-14 05-01 05-22 06-01 06-06 06-21 11-01 12-25 12-26 ;;
    SE:2038) echo 01-01 01-06 04-23 04-25 04-26 05-01 06-03 06-06 06-13 06-26 11-06 12-25 12-26 ;;
    JP:2027) echo 01-01 01-11 02-11 02-23 03-21 03-22 04-29 05-03 05-04 05-05 07-19 08-11 09-20 09-23 10-11 11-03 11-23 ;;
    JP:2031) echo 01-01 01-13 02-11 02-23 02-24 03-21 04-29 05-03 05-04 05-05 05-06 07-21 08-11 09-15 09-23 10-13 11-03 11-23 11-24 ;;
    JP:2038) echo 01-01 01-11 02-11 02-23 03-20 04-29 05-03 05-04 05-05 07-19 08-11 09-20 09-23 10-11 11-03 11-23 ;;
    IL:2027) echo 04-22 04-28 05-12 06-11 10-02 10-03 10-11 10-16 10-23 ;;
    IL:2031) echo 04-08 04-14 04-29 05-28 09-18 09-19 09-27 10-02 10-09 ;;
    IL:2038) echo 04-20 04-26 05-11 06-09 09-30 10-01 10-09 10-14 10-21 ;;
    CN:2027) echo 01-01 02-05 02-06 02-07 02-08 04-05 05-01 05-02 06-09 09-15 10-01 10-02 10-03 ;;
    CN:2031) echo 01-01 01-22 01-23 01-24 01-25 04-05 05-01 05-02 06-24 10-01 10-02 10-03 ;;
    CN:2038) echo 01-01 02-03 02-04 02-05 02-06 04-05 05-01 05-02 06-07 09-13 10-01 10-02 10-03 ;;
  esac
}
# "PAGE DAY COLOUR" for every bold number of a PDF: the styles' day numbers.
day_colours() {
  pdftohtml -xml -stdout "$1" | awk '
    /<page number=/ { match($0, /number="[0-9]+"/); page = substr($0, RSTART + 8, RLENGTH - 9) }
    /<fontspec/ { match($0, /id="[0-9]+"/); id = substr($0, RSTART + 4, RLENGTH - 5)
                  match($0, /color="#[0-9a-f]+"/); colour[id] = substr($0, RSTART + 7, RLENGTH - 8) }
    /<b>[0-9]+<\/b><\/text>/ { match($0, /font="[0-9]+"/); f = substr($0, RSTART + 6, RLENGTH - 7)
                  match($0, /<b>[0-9]+</); print page, substr($0, RSTART + 3, RLENGTH - 4), colour[f] }'
}
for region in DE-BY GB-SCT US FR AU-NSW CA-QC CH-ZH SE JP IL CN; do
  for year in 2027 2031 2038; do
    (mkdir listing && cd listing && "$vp" --list-holidays --holidays-for "$region" -y "$year" \
      >../list.txt 2>../err.txt) || fail "--list-holidays $region $year: $(cat err.txt)"
    rmdir listing || fail "--list-holidays wrote a file: $(ls listing)"
    cut -f 1 list.txt | sort -c || fail "$region $year is not sorted"
    grep -qvP '^\d{4}-\d\d-\d\d\t.+$' list.txt && fail "$region $year: a line is not DATE<TAB>name"
    got=$(cut -c 6-10 list.txt | sort -u | tr '\n' ' ')
    [ "$got" = "$(law "$region:$year") " ] || fail "$region $year: $got, not $(law "$region:$year")"
  done
  # The same days, and no other, in the holiday colour on a wall.
  "$vp" -y 2027 --style wall --holidays-for "$region" -o "wall-$region.pdf" 2>/dev/null \
    || fail "the wall of $region failed"
  red=$(day_colours "wall-$region.pdf" | awk '$3 == "#d01b1b" { printf "%02d-%02d ", $1, $2 }')
  [ "$red" = "$(law "$region:2027") " ] || fail "$region's red days on the wall: $red"
done
grep -q 'statutory days only' <<<"$("$vp" --list-holidays --holidays-for CN -y 2027 2>&1 >/dev/null)" \
  || fail "China's swapped working days are not said to be left out"
[ "$("$vp" --list-holidays --holidays-for DE --holidays-for DE-BY -y 2027 | wc -l)" = 12 ] \
  || fail "a region and its country list a shared day twice"
# Names in the region's language; --locale picks another where the data has it.
grep -qP '^2027-01-06\tHeilige Drei Könige$' <<<"$("$vp" --list-holidays --holidays-for DE-BY -y 2027)" \
  || fail "Bavaria's names are not German"
grep -qP '^2027-01-06\tEpiphany$' <<<"$("$vp" --list-holidays --holidays-for DE-BY -y 2027 --locale en_GB)" \
  || fail "--locale en_GB gives no English names"
# A year outside a rule's years has no holiday and no error.
[ -z "$("$vp" --list-holidays --holidays-for DE-BY -y 2027 | grep Buß)" ] || fail "Buß- und Bettag in 2027"
grep -q '1994-11-16' <<<"$("$vp" --list-holidays --holidays-for DE-BY -y 1994)" || fail "no Buß- und Bettag in 1994"
grep -q 'Juneteenth' <<<"$("$vp" --list-holidays --holidays-for US -y 2020)" && fail "Juneteenth in 2020"
# Sweden's eves: not in the holiday colour; with --observances written, quieter.
"$vp" --list-holidays --holidays-for SE -y 2027 | grep -q Trettondagsafton && fail "an eve is listed as a holiday"
grep -qP '^2027-01-05\tTrettondagsafton$' <<<"$("$vp" --list-holidays --holidays-for SE --observances -y 2027)" \
  || fail "--observances lists no Trettondagsafton"
"$vp" -y 2027 --style wall -m 1 --holidays-for SE --observances -o se-eves.pdf
xml=$(pdftohtml -xml -stdout se-eves.pdf)
eve=$(grep '>Trettondag' <<<"$xml" | sed -E 's/.*font="([0-9]+)".*/\1/')
[ -n "$eve" ] || fail "Trettondagsafton is not written with --observances"
eve_colour=$(grep "<fontspec id=\"$eve\"" <<<"$xml" | sed -E 's/.*color="([^"]*)".*/\1/')
[ "$eve_colour" = "#8a8a8a" ] || fail "Trettondagsafton is written in $eve_colour, not quieter"
[ "$(day_colours se-eves.pdf | awk '$2 == 5 { print $3 }')" = "#202020" ] || fail "the 5th is coloured"
# The regions, and the classic sheet's marked days (bold, as --holidays files').
regions=$("$vp" --list-regions)
for code in DE DE-BY GB-SCT US FR AU-NSW CA-QC CH-ZH SE JP IL CN; do
  grep -qP "^$code\t." <<<"$regions" || fail "--list-regions has no $code"
done
"$vp" -y 2027 -k month -m 1 --holidays-for SE -o se-classic.pdf
grep -q '6 *Trettondedag jul' <<<"$(pdftotext -layout se-classic.pdf -)" || fail "the classic month lists no holiday"

# The Hebrew calendar beside the days: Rosh Hashanah 5788 on 2 October 2027.
"$vp" -y 2027 --style wall -m 10 --second-calendar hebrew --locale he_IL -o hebrew.pdf
# The corner of the 2nd (left of its number, right to left) holds 1; the
# month's name reads back as Hebrew text (pdftotext's bidi marks taken out).
boxes=$(pdftotext -bbox hebrew.pdf -)
# The 2nd is the top-most 2 (the corners' and the next month's come lower).
read -r x2 y2 <<<"$(grep '>2<' <<<"$boxes" | sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)".*/\1 \2/' | sort -k2 -g | head -n 1)"
grep '>1<' <<<"$boxes" | sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)".*/\1 \2/' \
  | awk -v x="$x2" -v y="$y2" '$1 < x && $1 > x - 80 && $2 > y - 5 && $2 < y + 30 { ok = 1 } END { exit !ok }' \
  || fail "the cell of 2 October carries no 1"
plain=$(pdftotext hebrew.pdf - | LC_ALL=C sed 's/\xE2\x80[\xAA-\xAE]//g')
grep -qE '(^| )1 ?תשרי' <<<"$plain" || fail "no 1 Tishri in Hebrew letters"
grep -q 'תשרי 5788' <<<"$(sed -n 1p <<<"$plain")" || fail "the title has no Tishri 5788: $(sed -n 1p <<<"$plain")"
# The same on a classic month sheet: the Hebrew day under the 2nd, where
# the 2nd's number ends, and the months under the title.
"$vp" -y 2027 -m 10 --second-calendar hebrew --locale he_IL -o hebrew-classic.pdf
boxes=$(pdftotext -bbox hebrew-classic.pdf -)
read -r x2 y2 <<<"$(grep '>2<' <<<"$boxes" | sed -E 's/.*xMax="([0-9.]+)" yMax="([0-9.]+)".*/\1 \2/' | sort -k2 -g | head -n 1)"
grep '>1<' <<<"$boxes" | sed -E 's/.*yMin="([0-9.]+)" xMax="([0-9.]+)".*/\2 \1/' \
  | awk -v x="$x2" -v y="$y2" '$1 > x - 3 && $1 < x + 3 && $2 >= y - 1 && $2 < y + 15 { ok = 1 } END { exit !ok }' \
  || fail "the classic 2 October carries no 1 under its number"
plain=$(pdftotext hebrew-classic.pdf - | LC_ALL=C sed 's/\xE2\x80[\xAA-\xAE]//g')
grep -q 'תשרי 5788' <<<"$(sed -n 2p <<<"$plain")" || fail "no Tishri 5788 under the classic title: $(sed -n 2p <<<"$plain")"
# The moon in UTC: full on 22 January and 20 February 2027.
"$vp" -y 2027 --style wall -m 1,2 --moon --timezone UTC -o moon.pdf
moon=$(pdftotext -layout moon.pdf -)
grep -qE '22 +○|○ *22' <<<"$(grep '22' <<<"$moon")" || fail "no full moon on 22 January: $(grep 22 <<<"$moon")"
grep -qE '20 +○|○ *20' <<<"$moon" || fail "no full moon on 20 February"
[ "$(grep -o '○' <<<"$moon" | wc -l)" = 2 ] || fail "not two full moons in January and February"
"$vp" -y 2027 --style wall -m 1 --moon --southern --timezone UTC -o south.pdf
south=$(pdftotext -layout south.pdf -)
grep -qE '15 +◑' <<<"$south" || fail "the southern first quarter of 15 January is not ◑"
grep -qE '29 +◐' <<<"$south" || fail "the southern last quarter of 29 January is not ◐"
fi

# Bad input: one line on stderr, the exit code, and nothing written. An
# earlier file of that name stays as it was.
cd "$work" && mkdir bad && cd bad
echo "earlier" >keep.pdf
expect() {
  local code=$1
  shift
  set +e
  "$vp" "$@" >/dev/null 2>err.txt
  local got=$?
  set -e
  [ "$got" -eq "$code" ] || fail "'$*' exited with $got, not $code"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "'$*' wrote $(wc -l <err.txt) lines: $(cat err.txt)"
  [ "$(ls -A | sort | tr '\n' ' ')" = "err.txt keep.pdf " ] || fail "'$*' left $(ls -A)"
  [ "$(cat keep.pdf)" = "earlier" ] || fail "'$*' changed keep.pdf"
}
if runs messages; then
[ -d ../pictures ] || (cd .. && make_pictures)
expect 2 --bogus
expect 2 --year 1582 -o keep.pdf
expect 2 --locale xx_YY -o keep.pdf
expect 2 --paper B9 -o keep.pdf
expect 2 --style wall --font "DejaVu Serif,12" -o keep.pdf
expect 2 --size 2,1.3 -o keep.pdf
expect 2 -o keep.txt
expect 1 --months-file missing.txt -o keep.pdf
expect 1 -o no/such/folder/a.pdf
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nNOT A LINE\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >../broken.ics
# A line libical cannot read is passed over, told with its line.
"$vp" --events ../broken.ics -o ../broken.pdf 2>err.txt || fail "a broken line stopped the job"
grep -q 'broken.ics:4: skipped 1 fault' err.txt || fail "the broken line is not told: $(cat err.txt)"
rm err.txt
printf 'hello\n' >../text.ics
expect 1 --events ../text.ics -o keep.pdf
grep -q 'text.ics:1: no calendar in it' err.txt || fail "a text is not refused: $(cat err.txt)"
mkdir ../mixed && cp ../pictures/01.jpg ../pictures/02.jpg ../mixed/ && echo text >../mixed/03.jpg
expect 1 -k month --pictures ../mixed -o keep.pdf
grep -q '03.jpg' err.txt || fail "the broken photo among the pictures is not named: $(cat err.txt)"
expect 2 -k year --pictures ../pictures -o keep.pdf
expect 2 --size 20,20 -o keep.pdf
grep -q 'the largest that fits is 2.5625,2.75' err.txt || fail "no largest size: $(cat err.txt)"
expect 2 --copies 2 -o keep.pdf
expect 2 --heading-font "Liberation Sans,20" -o keep.pdf
expect 2 --style wall --start 2027-9 -o keep.pdf
expect 2 --style wall --start September -o keep.pdf
expect 2 --style wall --count 30 -o keep.pdf
expect 2 -k year --start 2027-09 -o keep.pdf
expect 2 --style planner --cover ../cover.jpg -o keep.pdf
expect 2 --style wall --title "No cover" -o keep.pdf
expect 1 --style wall --cover ../no-such-cover.jpg -o keep.pdf
# Inputs that would block or exhaust: at once, with a message.
mkfifo ../fifo
expect 1 --events ../fifo -o keep.pdf
expect 1 -m 1 --picture ../fifo -o keep.pdf
{ printf 'BEGIN:VCALENDAR\r\n'; for _ in $(seq 100000); do printf 'BEGIN:VEVENT\r\n'; done; } >../deep.ics
expect 1 --events ../deep.ics -o keep.pdf
grep -q 'deep.ics:65: components nested deeper than 64' err.txt || fail "deep nesting: $(cat err.txt)"
expect 2 --timezone Mars/Olympus -o keep.pdf
expect 2 --style baroque -o keep.pdf
expect 2 --style planner --picture-fit cover -o keep.pdf
expect 2 --style wall --holiday-color nocolour -o keep.pdf
expect 1 --style wall --holidays ../missing.ics -o keep.pdf
expect 2 --holidays-for DE-BX -o keep.pdf
grep -qx 'velmora-print: unknown region "DE-BX"; did you mean DE-BB, DE-BE, DE-BW or DE-BY?' err.txt \
  || fail "the closest codes are not named: $(cat err.txt)"
expect 2 --list-holidays --holidays-for XX-YY
expect 2 --list-holidays
expect 2 --style planner --second-calendar hebrew -o keep.pdf
expect 2 --second-calendar hebrew -o keep.pdf
expect 2 --style wall --second-calendar mayan -o keep.pdf
expect 2 --observances -o keep.pdf
expect 2 --moon -o keep.pdf
# For a print shop: measures that cannot be made, marks on images, a bleed
# on a printer that does not trim.
expect 2 --bleed -1 -o keep.pdf
expect 2 --bleed 40 -o keep.pdf
expect 2 --safe 106 -o keep.pdf
expect 2 --binding top:200 -o keep.pdf
expect 2 --binding bottom -o keep.pdf
expect 2 --marks -o keep.png
expect 2 --bleed 3 --marks -o keep.svg
expect 2 --bleed 3 -P Office
grep -q 'printers do not trim' err.txt || fail "a bleed on a printer: $(cat err.txt)"
expect 2 --picture-bleed -o keep.pdf
expect 2 --pages saddle -o keep.png
# Past the last month there is: named, as --count allows it.
expect 2 --style wall --start 9999-06 --count 24 -o keep.pdf
grep -q '9999-12, the last month that can be printed; give --count 7 at most' err.txt \
  || fail "a run past 9999 said: $(cat err.txt)"
# Every --binding out of range in one shape; a long bad value cut in its message.
for binding in bottom top:0 top:200 top:x left:-3; do
  expect 2 --binding "$binding" -o keep.pdf
  grep -qx "velmora-print: --binding takes top or left, with :MM for a band over 0 and up to 30 mm (such as top:12), not \"$binding\"" err.txt \
    || fail "--binding $binding said: $(cat err.txt)"
done
expect 2 --style "wall$(printf 'x%.0s' $(seq 5000))" -o keep.pdf
[ "$(wc -c <err.txt)" -lt 200 ] && grep -q 'not "wallx\{40\}…x\{15\}"$' err.txt || fail "a long value is not cut: $(head -c 300 err.txt)"
# A photo in a format that is not read is named by its format.
convert -size 32x24 gradient:navy-orange ../phone.heic
expect 1 --style wall -m 1 --picture ../phone.heic -o keep.pdf
grep -q 'it is in the HEIC format, which Velmora does not read' err.txt || fail "a HEIC photo said: $(cat err.txt)"
# A photo whose colour profile cannot be used (a grey one in an RGB JPEG, a
# broken one) prints as if sRGB, told with its name and why.
adobe_green ../adobe.jpg
# (The profile's header begins 36 bytes before its signature "acsp"; a tag
# count far past its end breaks it.)
for case in "grey:16:47524159:for grey pixels, not RGB" "broken:128:7fffffff:broken or of a kind"; do
  IFS=: read -r name at bytes why <<<"$case"
  python3 -c 'import sys
data = open(sys.argv[1], "rb").read()
head = data.index(b"acsp") - 36
at = head + int(sys.argv[3])
patch = bytes.fromhex(sys.argv[4])
open(sys.argv[2], "wb").write(data[:at] + patch + data[at + len(patch):])' \
    ../adobe.jpg "../$name.jpg" "$at" "$bytes"
  "$vp" --style wall -m 1 --picture "../$name.jpg" -o "../$name.pdf" 2>err.txt \
    || fail "the photo with a $name profile failed: $(cat err.txt)"
  grep -q "Picture \"../$name.jpg\": its colour profile is $why.*printed as if it were sRGB" err.txt \
    || fail "the $name profile said: $(cat err.txt)"
done
# An iCalendar file cut short says so.
head -c 2000 "$fixtures/holidays-se.ics" >../cut.ics
expect 1 --events ../cut.ics -o keep.pdf
grep -q 'cut.ics:[0-9]*: the file ends early' err.txt || fail "a cut calendar said: $(cat err.txt)"
# A months file that is something else (a list of accounts) is refused, named.
expect 1 --months-file /etc/passwd -o keep.pdf
grep -q '"/etc/passwd" is no months file' err.txt || fail "/etc/passwd as months file said: $(cat err.txt)"
# A calendar file from someone else carries no file of this machine into a
# print: what it names outside its folder is refused, named, unless trusted.
mkdir -p ../shared
printf '{"style": "wall", "months": "3", "months-file": "/etc/passwd"}\n' >../shared/c.velmora
expect 2 --calendar ../shared/c.velmora -o keep.pdf
grep -q '/etc/passwd.*--calendar-trust' err.txt || fail "the file outside was not named: $(cat err.txt)"
expect 1 --calendar ../shared/c.velmora --calendar-trust -o keep.pdf
grep -q 'is no months file' err.txt || fail "a trusted /etc/passwd said: $(cat err.txt)"
fi

if runs shop; then
# For a print shop. Twelve photos of 12 megapixels (4000 by 3000).
cd "$work" && mkdir shop && cd shop
mkdir photos
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
  convert -size 4000x3000 "gradient:#${n}4080-#f0${n}30" -quality 80 "photos/$n.jpg"
done
# Each page's boxes as qpdf reads them, "MediaBox x0 y0 x1 y1" a line.
boxes() {
  qpdf --json --json-key=qpdf "$1" | tr -d ' \n' \
    | grep -oE '"/(Media|Trim|Bleed)Box":\[[^]]*\]' | sed -E 's/"\/([A-Za-z]+)":\[(.*)\]/\1 \2/; s/,/ /g'
}
"$vp" -y 2027 --style wall --paper A4 --bleed 3 --pictures photos -o w.pdf 2>err.txt \
  || fail "the wall with a bleed failed: $(cat err.txt)"
# A4 plus 3 mm on every side; the trim A4 inset by 3 mm (8.5 pt).
awk '/^MediaBox/ { if ($2 != 0 || $3 != 0 || $4 < 612.27 || $4 > 612.29 || $5 < 858.89 || $5 > 858.91) exit 1; m++ }
     /^TrimBox/ { if ($2 < 8.50 || $2 > 8.51 || $3 < 8.50 || $3 > 8.51 ||
                      $4 < 603.77 || $4 > 603.79 || $5 < 850.39 || $5 > 850.40) exit 1; t++ }
     END { exit !(m == 12 && t == 12) }' <<<"$(boxes w.pdf)" \
  || fail "not A4 with a 3 mm bleed on every page: $(boxes w.pdf | head -n 3)"
# The photo reaches the top edge and the sides with --picture-bleed, and
# without it stops inside the safe margin.
"$vp" -y 2027 --style wall -m 3 --bleed 3 --picture-bleed --pictures photos -o full.pdf
"$vp" -y 2027 --style wall -m 3 --bleed 3 --pictures photos -o inner.pdf
pdftoppm -r 30 -png full.pdf full && pdftoppm -r 30 -png inner.pdf inner
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
for at in "127 0" "0 40" "254 40"; do
  [ "$(pixel full-1.png $at)" != FFFFFF ] || fail "the full-bleed photo does not reach $at"
  [ "$(pixel inner-1.png $at)" = FFFFFF ] || fail "the photo reaches $at without --picture-bleed"
done
# A binding band of 12 mm: the top 12 mm of the trim (3 mm down) hold
# nothing, the photo starts below it; a hanger notch stands in the bleed
# above, in the middle.
"$vp" -y 2027 --style wall -m 3 --bleed 3 --picture-bleed --binding top:12 --pictures photos \
  -o bound.pdf
pdftoppm -r 60 -png bound.pdf bound
white=$(convert bound-1.png -crop 510x27+0+8 -format '%[fx:minima.r*minima.g*minima.b]' info:)
[ "$white" = 1 ] || fail "something stands in the binding band"
[ "$(pixel bound-1.png 255 38)" != FFFFFF ] || fail "the photo does not start below the band"
[ "$(pixel bound-1.png 255 2)" != FFFFFF ] || fail "no hanger notch in the bleed"
[ "$(pdftotext -f 1 -l 1 -bbox bound.pdf - | grep -o 'yMin="[0-9.]*"' | cut -d'"' -f2 | sort -n | head -n 1 \
  | awk '{ print ($1 >= 8.5 + 12 * 72 / 25.4) }')" = 1 ] || fail "a word stands in the binding band"
# Crop marks: outside the trim at the four corners, and the trim inside
# drawn on the same dots as without them (the slug is whole points).
"$vp" -y 2027 --style wall -m 3 --bleed 3 --marks --pictures photos -o marked.pdf
pdftoppm -r 72 -png marked.pdf marked && pdftoppm -r 72 -png inner.pdf plain
convert marked-1.png -crop 595x841+44+44 +repage trim-marked.png
convert plain-1.png -crop 595x841+8+8 +repage trim-plain.png
compare -metric AE trim-marked.png trim-plain.png null: 2>ae.txt \
  || fail "the trim differs with marks: $(cat ae.txt) pixels"
pdftoppm -r 150 -png marked.pdf marks
# Each mark 3 mm beyond the bleed, 5 mm long, on a trim line: a dark dot
# at its middle, in every corner; nothing there without marks.
for corner in "x 44.5 20.4" "x 639.8 20.4" "x 44.5 910.5" "x 639.8 910.5" \
  "y 20.4 44.5" "y 663.9 44.5" "y 20.4 886.4" "y 663.9 886.4"; do
  read -r _ px py <<<"$corner"
  dark=$(convert marks-1.png -crop "3x3+$(awk -v p="$px" 'BEGIN { printf "%d", p * 150 / 72 - 1 }')+$(awk -v p="$py" 'BEGIN { printf "%d", p * 150 / 72 - 1 }')" -format '%[fx:minima.r]' info:)
  awk -v d="$dark" 'BEGIN { exit !(d < 0.8) }' || fail "no crop mark at $px,$py ($dark)"
done
pdftotext marked.pdf - | grep -q '2027 · March' || fail "the slug does not name the sheet"
# Saddle stitching: blank pages up to a multiple of 4, said on stderr.
"$vp" -y 2027 --style wall -m 1-5 --pages saddle -o saddle.pdf 2>err.txt
[ "$(pdfinfo saddle.pdf | awk '/^Pages:/ { print $2 }')" = 8 ] || fail "saddle: not 8 pages"
grep -q '3 blank pages' err.txt || fail "saddle: the blank pages are not told: $(cat err.txt)"
# No stroke thinner than a quarter point, width times the page's scale.
for style in wall planner classic; do
  "$vp" -y 2027 --style "$style" -o "thin-$style.pdf"
  awk -v w="$(thinnest_stroke "thin-$style.pdf")" 'BEGIN { exit !(w >= 0.25) }' \
    || fail "$style has a stroke of $(thinnest_stroke "thin-$style.pdf") pt"
done
# The check writes nothing: a small photo on A3 is refused and named; 12
# megapixels on A4 with a bleed pass.
convert -size 300x200 gradient:navy-orange small.jpg
set +e
"$vp" -y 2027 --style wall --paper A3 -m 3 --picture small.jpg --check -o never.pdf >check.txt 2>&1
code=$?
set -e
[ "$code" = 3 ] || fail "a 300 x 200 photo on A3 is not refused: $code $(cat check.txt)"
grep -q 'small.jpg.*ppi' check.txt || fail "the refused photo is not named: $(cat check.txt)"
[ ! -e never.pdf ] || fail "--check wrote a file"
"$vp" -y 2027 --style wall --paper A4 --bleed 3 --pictures photos --check >check.txt 2>&1 \
  || fail "twelve 12-megapixel photos with a bleed do not pass: $(cat check.txt)"
set +e
"$vp" -y 2027 --style wall -m 2 --picture-bleed --pictures photos --check >check.txt 2>&1
code=$?
set -e
[ "$code" = 0 ] && grep -q 'no bleed' check.txt || fail "a photo to the edge without a bleed: $(cat check.txt)"

# A crowded May 2027, Monday first, a photo above the grid, on A3 and A4:
# every day of every event is named in its week row (a single day's in its
# cell) or counted by its cell's "+N", and the check tells each one hidden
# on that day, at least N for each "+N".
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN \
  BEGIN:VEVENT UID:g 'DTSTART;VALUE=DATE:20270512' 'DTEND;VALUE=DATE:20270517' 'SUMMARY:Grandparents visiting' END:VEVENT \
  BEGIN:VEVENT UID:s 'DTSTART;VALUE=DATE:20270514' 'DTEND;VALUE=DATE:20270520' 'SUMMARY:School project week' END:VEVENT \
  BEGIN:VEVENT UID:c 'DTSTART:20270505T183000' 'DTEND:20270505T200000' RRULE:FREQ=WEEKLY SUMMARY:Choir END:VEVENT \
  BEGIN:VEVENT UID:d 'DTSTART;VALUE=DATE:20270513' SUMMARY:Dentist END:VEVENT \
  BEGIN:VEVENT UID:a 'DTSTART;VALUE=DATE:20270515' 'SUMMARY:Anna party' END:VEVENT \
  END:VCALENDAR >crowd-family.ics
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//EN \
  BEGIN:VEVENT UID:p 'DTSTART;VALUE=DATE:20270513' 'DTEND;VALUE=DATE:20270516' 'SUMMARY:Print conference' END:VEVENT \
  BEGIN:VEVENT UID:r 'DTSTART;VALUE=DATE:20270516' 'SUMMARY:Report due' END:VEVENT \
  END:VCALENDAR >crowd-work.ics
convert -size 3600x2400 gradient:'#406080-#e0c090' crowd.jpg
for paper in A3 A4; do
  crowd=(-y 2027 -m 5 --style wall --week-start monday --paper "$paper" --locale en_GB --picture crowd.jpg
    --events crowd-family.ics --events crowd-work.ics)
  "$vp" "${crowd[@]}" -o "crowd-$paper.pdf" 2>err.txt || fail "the crowded $paper May failed: $(cat err.txt)"
  "$vp" "${crowd[@]}" --check >check.txt 2>&1 || fail "the crowded $paper May's check: $(cat check.txt)"
  # The words as x, y, height and text (a word has no space).
  pdftotext -bbox "crowd-$paper.pdf" - | sed -nE 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)<.*/\1 \2 \3 \4/p' \
    | awk '{ print $1, $2, $3 - $2, $4 }' >words.txt
  # Each event: its name, first and last day, r for a range or s for a day's own.
  while IFS='|' read -r name first last kind; do
    for ((day = first; day <= last; day++)); do
      found=$(awk -v day="$day" -v name="$name" -v kind="$kind" '
        { x[NR] = $1; y[NR] = $2; t[NR] = $4 }
        END {
          # May 1 to 6 come before June'"'"'s; 26 to 30 after April'"'"'s.
          for (i = 1; i <= NR; i++) if (t[i] ~ /^[0-9]+$/ && t[i] + 0 <= 31) { k = t[i] + 0; seen[k]++
            if (!(k in at) || (k >= 26 && k <= 30 && seen[k] == 2)) at[k] = i }
          col = x[at[2]] - x[at[1]]; row = y[at[8]] - y[at[1]]; d = at[day]
          split(name, w, " "); stem = substr(w[1], 1, 3)
          for (i = 1; i <= NR; i++) {
            inrow = y[i] >= y[d] && y[i] < y[d] + row - 1
            incell = inrow && x[i] >= x[d] - 1 && x[i] < x[d] + col - 2
            if ((kind == "r" ? inrow : incell) && index(t[i], stem) == 1) named = 1
            if (incell && t[i] ~ /^\+[0-9]+$/) more = substr(t[i], 2)
          }
          print (named ? "named" : "more " more + 0)
        }' words.txt)
      dd=$(printf '%02d' "$day")
      if [ "$found" != named ]; then
        n=${found#more }
        [ "$n" -gt 0 ] || fail "$paper: \"$name\" is neither named nor counted on the ${day}th"
        grep -qF "Hidden: 2027-05-$dd $name (" check.txt || fail "$paper: \"$name\" on the ${day}th is not told: $(cat check.txt)"
        [ "$(grep -c "^Hidden: 2027-05-$dd " check.txt)" -ge "$n" ] \
          || fail "$paper: the ${day}th's +$n has fewer lines: $(cat check.txt)"
      fi
    done
  done <<'EVENTS'
Grandparents visiting|12|16|r
Print conference|13|15|r
School project week|14|19|r
18:30 Choir|5|5|s
18:30 Choir|12|12|s
18:30 Choir|19|19|s
18:30 Choir|26|26|s
Dentist|13|13|s
Anna party|15|15|s
Report due|16|16|s
EVENTS
done
# With a cover each sheet's photo is checked on its own sheet: a 300 x 200
# cover is refused as the cover's, a 300 x 200 March photo as March's; a
# photo that is missing is named, exit 1, as a print fails.
mkdir -p small-march && cp photos/*.jpg small-march/ && cp small.jpg small-march/03.jpg
for case in "photos:small.jpg:Cover:small.jpg" "small-march:photos/01.jpg:March:03.jpg"; do
  IFS=: read -r folder cover sheet named <<<"$case"
  set +e
  "$vp" -y 2027 --style wall --paper A3 --pictures "$folder" --cover "$cover" --check >check.txt 2>&1
  code=$?
  set -e
  [ "$code" = 3 ] || fail "a small photo of the $sheet sheet is not refused: $code $(cat check.txt)"
  [ "$(grep -c '^refused:' check.txt)" = 1 ] \
    && grep -q "^refused: 2027 · $sheet: the photo \"[^\"]*$named\" (300 x 200)" check.txt \
    || fail "the small photo is not named on the $sheet sheet: $(cat check.txt)"
done
set +e
"$vp" -y 2027 --style wall --paper A3 --pictures photos --cover no-such-cover.jpg --check >check.txt 2>&1
code=$?
set -e
[ "$code" = 1 ] && grep -q 'no-such-cover.jpg' check.txt || fail "a missing cover in the check: $code $(cat check.txt)"
fi
cd "$work/bad"

if runs printer && [ -n "${VELMORA_CUPS_QUEUE:-}" ]; then
  expect 1 -P NoSuchQueueHere
  grep -q 'NoSuchQueueHere' err.txt || fail "the message does not name the queue"
  # A paused queue that accepts jobs keeps them: that is a success.
  cupsdisable "$VELMORA_CUPS_QUEUE"
  code=0
  "$vp" -y 2027 -P "$VELMORA_CUPS_QUEUE" 2>err.txt || code=$?
  cupsenable "$VELMORA_CUPS_QUEUE"
  [ "$code" -eq 0 ] || fail "a paused queue's job failed: $(cat err.txt)"
  before=$(newest_job all "$VELMORA_CUPS_QUEUE")
  touch marker
  "$vp" -y 2027 -P "$VELMORA_CUPS_QUEUE" 2>err.txt || fail "-P failed: $(cat err.txt)"
  [ "$(newest_job all "$VELMORA_CUPS_QUEUE")" -gt "$before" ] \
    || fail "no job reached $VELMORA_CUPS_QUEUE"
  if [ -r /var/spool/cups ]; then
    # The server writes a job's control file a moment after taking it.
    named=""
    for _ in $(seq 50); do
      named=$(find /var/spool/cups -type f -name 'c*' -newer marker -exec grep -la 'Velmora calendar 2027' {} + || true)
      [ -n "$named" ] && break
      sleep 0.2
    done
    [ -n "$named" ] || fail "no job on the queue is named after the calendar"
  fi
  # A Letter calendar under en_US on printers of our own whose paper is A4:
  # one that lists Letter is asked for it and prints it whole, on Letter;
  # one whose list lacks it gets the sheet scaled to fit its A4, and the
  # run says so. (The A4 queue's own paper cut a Letter sheet's first
  # column and last row.)
  trap 'remove_pdf_queue VelmoraPrintA4; remove_pdf_queue VelmoraPrintNoLetter; rm -rf "$work"' EXIT
  declare -A out
  out[VelmoraPrintA4]=$(make_pdf_queue VelmoraPrintA4 A4)
  out[VelmoraPrintNoLetter]=$(make_pdf_queue VelmoraPrintNoLetter A4 'A4|A3')
  # The page shrinks with its margins: a Letter page is wider than A4.
  for case in 'VelmoraPrintA4|Letter|612 x 792|' \
              'VelmoraPrintNoLetter|Letter|595.* x 84[12].*|has no Letter paper: the sheets are scaled to 97% to fit its A4' \
              'VelmoraPrintNoLetter|Tabloid|595.* x 84[12].*|has no Tabloid paper: the sheets are scaled to 69% to fit its A4'; do
    IFS='|' read -r queue paper size said <<<"$case"
    before=$(newest_job all "$queue")
    LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$vp" -y 2027 -k month -m 1 --paper "$paper" -P "$queue" \
      2>err.txt || fail "-P $queue failed: $(cat err.txt)"
    if [ -n "$said" ]; then
      grep -qF "$said" err.txt || fail "-P $queue does not say the sheets were scaled: $(cat err.txt)"
    else
      [ ! -s err.txt ] || fail "-P $queue warned: $(cat err.txt)"
    fi
    job=$(newest_job all "$queue")
    [ "$job" -gt "$before" ] || fail "no job reached $queue"
    pdf=$(queue_pdf "${out[$queue]}" "$job") || fail "$queue made no PDF of job $job"
    grep -qE "Page size: *$size" <<<"$(pdfinfo "$pdf")" \
      || fail "$queue printed on $(pdfinfo "$pdf" | grep 'Page size'), not $size"
    # Every day and weekday was sent, and the printer's sheet is what was sent.
    sent=$(pdftotext "$(job_file "$job")" - | tr -s ' \n' '\n\n')
    for word in JANUARY 2027 $(seq 31) S M T W F; do
      grep -qx "$word" <<<"$sent" || fail "$queue's job lacks \"$word\": $(tr '\n' ' ' <<<"$sent")"
    done
    same_sheet "$(job_file "$job")" "$pdf" || fail "$queue's printout is not the sheet sent"
  done
fi
if runs messages; then
# A calendar file written by hand prints what the same options print; an
# option beside it replaces the file's; a broken file names its line and key.
mkdir -p calfile/photos
convert -size 60x40 xc:'#3060a0' calfile/photos/dog.png
cp "$fixtures/holidays-se.ics" calfile/se.ics
cat >calfile/family.velmora <<'JSON'
{
  "year": "2027",
  "style": "wall",
  "months": "3",
  "week-numbers": true,
  "holidays": ["se.ics"],
  "picture": ["3=photos/dog.png"],
  "from-a-newer-version": "x"
}
JSON
"$vp" --calendar calfile/family.velmora -o cal-file.pdf 2>err.txt || fail "--calendar failed: $(cat err.txt)"
grep -q 'from-a-newer-version' err.txt || fail "an unknown key is not named: $(cat err.txt)"
"$vp" -y 2027 --style wall -m 3 --week-numbers --holidays calfile/se.ics \
  --picture 3=calfile/photos/dog.png -o cal-options.pdf || fail "the same options failed"
[ "$(pdftotext -bbox cal-file.pdf - | grep '<word')" = "$(pdftotext -bbox cal-options.pdf - | grep '<word')" ] \
  || fail "the calendar file does not print what its options print"
"$vp" --calendar calfile/family.velmora -y 2028 -o cal-2028.pdf 2>/dev/null
grep -q 2028 <<<"$(pdftotext cal-2028.pdf -)" || fail "--year beside --calendar does not replace the file's"
printf '{\n"year": 2027\n}\n' >calfile/bad.velmora
set +e
"$vp" --calendar calfile/bad.velmora -o bad-cal.pdf 2>err.txt
code=$?
set -e
[ "$code" -eq 1 ] || fail "a wrong value in a calendar file exits $code, not 1"
grep -q 'bad.velmora:2: "year" takes a string' err.txt || fail "the broken calendar file said: $(cat err.txt)"
[ ! -e bad-cal.pdf ] || fail "a broken calendar file wrote a PDF"
# Nothing listening is no print server; one that listens and stalls does not
# answer (tests/support/silent_server.py), given up after a few seconds.
python3 "$support/silent_server.py" "$work/port" &
silent=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.2; done
closed=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
for case in "$closed:No print server is running" "$(cat "$work/port"):does not answer"; do
  set +e
  CUPS_SERVER="127.0.0.1:${case%%:*}" timeout 60 "$vp" -y 2027 -P Office 2>err.txt
  code=$?
  set -e
  [ "$code" = 1 ] && grep -q "${case#*:}" err.txt || fail "port ${case%%:*}: $code $(cat err.txt)"
done
kill "$silent"
# A file replaced keeps its permissions; a read-only one is refused, as it
# was; what a killed run left beside it is removed by the next run there.
mkdir modes && cd modes
echo private >private.pdf && chmod 0600 private.pdf
echo kept >kept.pdf && chmod 0444 kept.pdf
echo "killed run" >.private.pdf.part-Zk3q9A
"$vp" -y 2027 -o private.pdf 2>err.txt || fail "replacing a private file failed: $(cat err.txt)"
[ "$(stat -c %a private.pdf)" = 600 ] || fail "a 0600 file became $(stat -c %a private.pdf)"
[ ! -e .private.pdf.part-Zk3q9A ] || fail "a killed run's staged file is still there"
set +e
"$vp" -y 2027 -o kept.pdf 2>err.txt
code=$?
set -e
[ "$code" = 1 ] && grep -qx 'velmora-print: Cannot replace "kept.pdf": it is read-only' err.txt \
  || fail "a read-only file: $code $(cat err.txt)"
[ "$(cat kept.pdf)" = kept ] && [ "$(stat -c %a kept.pdf)" = 444 ] || fail "the read-only file changed"
[ "$(ls -A | sort | tr '\n' ' ')" = "err.txt kept.pdf private.pdf " ] || fail "left behind: $(ls -A)"
fi
cd ..
echo "velmora-print: all checks passed"
