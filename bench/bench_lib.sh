# What the whole-process benchmarks share; sourced, with $work set to the
# folder they work in.
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# A virtual screen of the size given (1024x768x24) as DISPLAY, stopped, and
# $work removed, when the script exits.
start_display() {
  local fd number
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
  read -r -t 10 -u "$fd" number
  export DISPLAY=:$number
  unset QT_QPA_PLATFORM
}
# The first and third quartiles of numbers, one a line: "Q1–Q3".
quartiles() {
  sort -n | awk '{a[NR]=$1} END {q1 = int((NR + 3) / 4); q3 = int((3 * NR + 3) / 4); print a[q1] "–" a[q3]}'
}
