#!/usr/bin/env bash
# The program's command line, as a user or a launcher starts it.
# Usage: command_line_test.sh VELMORA_EXECUTABLE
set -euo pipefail
velmora=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$velmora" --help >help.txt || fail "--help exited with $?"
grep -q -- '--version' help.txt || fail "--help does not list --version"
grep -q 'Usage: velmora' help.txt || fail "--help has no usage line"
[ "$("$velmora" --version)" = "velmora 2.0" ] || fail "--version printed $("$velmora" --version)"

# No display: one line on stderr and exit code 1, not an abort.
set +e
"$velmora" 2>err.txt
code=$?
set -e
[ "$code" -eq 1 ] || fail "without a display the exit code is $code, not 1"
[ "$(wc -l <err.txt)" -eq 1 ] || fail "without a display stderr has $(wc -l <err.txt) lines: $(cat err.txt)"
grep -q 'DISPLAY is not set' err.txt || fail "the message does not say why: $(cat err.txt)"

# Qt's own options reach Qt: the window comes up offscreen and keeps running.
for argv0 in "$velmora" ""; do
  set +e
  (exec -a "$argv0" "$velmora" -platform offscreen -style fusion) 2>err.txt &
  pid=$!
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "started as '$argv0' with -platform offscreen it ended: $(cat err.txt)"
  kill "$pid"
  wait "$pid" 2>/dev/null
  set -e
done
echo "command line: all checks passed"
