#!/usr/bin/env bash
# End to end: the real program under Xvfb, printing to a CUPS PDF queue that is
# the user's default printer, driven with real clicks (xdotool) as a person
# would. Usage: run_e2e.sh VELMORA_EXECUTABLE SOURCE_DIR SHOTS_DIR
set -euo pipefail
velmora=$1
source_dir=$2
shots=$3
queue=${VELMORA_CUPS_QUEUE:?the test command sets VELMORA_CUPS_QUEUE}
source "$(dirname "$0")/e2e_lib.sh"

# 1. Start-up and Print with the start-up settings: the year 2015 on one sheet.
start_app
shot 1-start
# The icon is in place when the window maps, for docks that read it once.
grep -q 'Icon (' <<<"$(xprop -id "$window" _NET_WM_ICON)" || fail "the window has no icon"
[ "$(pixel 476 160)" = "#000000" ] || fail "the preview's frame is not drawn"
before=$(spool_files); marker=$work/m1; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
shot 2-printing
[ "$(pages "$out")" = 1 ] || fail "the queue's PDF has $(pages "$out") pages, not 1"
text=$(pdftotext "$job" -)
for month in JANUARY FEBRUARY MARCH APRIL MAY JUNE JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER; do
  [ "$(grep -o "\b$month 2015\b" <<<"$text" | wc -l)" = 1 ] || fail "$month 2015 is not printed once"
done
log=$HOME/_~Velmora.Txt
[ -f "$log" ] || fail "no year-on-page log in the home folder"
[ "$(crlf_lines "$log")" = 12 ] || fail "the year log has $(crlf_lines "$log") lines, not 12"
[ "$(head -n 1 "$log" | tr -d '\r')" = "$queue" ] || fail "the log names another printer"
pdftoppm -r 50 -png "$job" "$shots/year-sheet"

# 2. Continue, then "Month per Page" with only Jan and Mar.
click 68 420
[ "$(pixel 476 160)" = "#000000" ] || fail "Continue did not bring the settings back"
click 26 300       # Month per Page
click 280 184      # All off
click 280 200      # Jan
click 280 232      # Mar
shot 3-month-per-page
before=$(spool_files); marker=$work/m2; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
[ "$(pages "$out")" = 2 ] || fail "the month-per-page PDF has $(pages "$out") pages, not 2"
grep -q 'JANUARY 2015' <<<"$(pdftotext -f 1 -l 1 "$job" -)" || fail "page 1 does not hold January"
grep -q 'MARCH 2015' <<<"$(pdftotext -f 2 -l 2 "$job" -)" || fail "page 2 does not hold March"
grep -q 'FEBRUARY' <<<"$(pdftotext "$job" -)" && fail "February was printed"
log=$work/run/_~Velmora.Txt
[ -f "$log" ] || fail "no month-per-page log in the working folder"
[ "$(crlf_lines "$log")" = 9 ] || fail "the month log has $(crlf_lines "$log") lines, not 9"
pdftoppm -r 50 -f 2 -l 2 -png "$job" "$shots/month-sheet"
click 68 420

# 3. The Width field from the keyboard: Up twice is two clicks of its arrow.
click 26 280       # back to Year on Page
click 100 210      # the Width field
xdotool key Up Up
sleep 0.3
before=$(spool_files); marker=$work/m4; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
grep -q 'Cal size in inches is W =2.125 L =1.500' "$HOME/_~Velmora.Txt" \
  || fail "Up twice on the Width field did not make it 2.125"
click 68 420

# 4. Exit ends the program with code 0.
exit_app

# 5. A months.txt in the working folder names the months of the printout.
cp "$source_dir/examples/months-fr.txt" "$work/run/months.txt"
start_app
before=$(spool_files); marker=$work/m3; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
text=$(pdftotext "$job" -)
grep -q 'JANVIER 2015' <<<"$text" || fail "the names of months.txt are not printed"
grep -q 'JANUARY' <<<"$text" && fail "a built-in name was printed"
click 68 420
exit_app

# 6. A German months.txt as a Linux editor saves it: UTF-8 without a mark.
tail -c +4 "$source_dir/examples/months-de.txt" >"$work/run/months.txt"
start_app
before=$(spool_files); marker=$work/m5; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
grep -q 'MÄRZ 2015' <<<"$(pdftotext "$job" -)" || fail "the German names without a mark are not printed"
click 68 420
exit_app
echo "end to end: all runs passed"
