#!/usr/bin/env bash
# The three programs answer their command lines alike, without a display:
# --help and --version exit 0, an unknown option and a stray word exit 2 with
# one line on stderr, and no window is opened.
# Usage: command_lines_test.sh VELMORA VELMORA_PRINT VELMORA_STUDIO
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

for program in "$@"; do
  name=$(basename "$program")
  for words in "--help" "--version" "--no-such-option" "stray-word"; do
    set +e
    # shellcheck disable=SC2086 # the words are split on purpose
    timeout 10 "$program" $words >out.txt 2>err.txt
    code=$?
    set -e
    case "$words" in
      --help) want=0; grep -q "Usage: $name" out.txt || fail "$name --help: no usage line" ;;
      --version) want=0; [ "$(cat out.txt)" = "$name 2.0" ] || fail "$name --version: $(cat out.txt)" ;;
      *) want=2 ;;
    esac
    [ "$code" -eq "$want" ] || fail "$name $words exited with $code, not $want: $(cat err.txt)"
    if [ "$want" -eq 2 ]; then
      [ "$(wc -l <err.txt)" -eq 1 ] || fail "$name $words: stderr has $(wc -l <err.txt) lines"
      grep -q "^$name: .*see $name --help" err.txt || fail "$name $words said: $(cat err.txt)"
      [ ! -s out.txt ] || fail "$name $words wrote to stdout"
    fi
  done
done
echo "command lines: all checks passed"
