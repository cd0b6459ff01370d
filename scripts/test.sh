#!/usr/bin/env bash
# Quick start, second command: installs what is missing, starts a CUPS server
# with a PDF queue, builds everything and runs every test: the test suites
# (with the end-to-end runs of the real programs under Xvfb), the same suites
# under AddressSanitizer and UndefinedBehaviorSanitizer, the Debian package
# made from the tested tree and checked, and fuzzing runs of the month-names
# decoder and of the events loader. Builds that do not need the machine's
# whole attention run beside tests that wait more than they compute; each
# stage's time is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh

stage "install what building needs"
bash scripts/deps.sh test-build
mkdir -p build
# What only running the tests needs (the print server, the display, the
# fuzzers' compiler, poppler, lintian, the faces of every script) is
# installed while the tree builds.
bash scripts/deps.sh test >build/deps.log 2>&1 &
deps=$!

stage "format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Debian's flags, so that the package below is made from the tested programs;
# no debug information (the package strips it; the sanitizers' tree, where a
# fault is traced, has line tables).
stage "build"
mapfile -t debian < <(bash scripts/debian-flags.sh)
cmake -S . -B build -G Ninja "${debian[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -g0 -DNDEBUG" \
  -DVELMORA_BENCH=ON -DVELMORA_WERROR=ON >/dev/null
cmake --build build
installed=0
wait "$deps" || installed=$?
cat build/deps.log
[ "$installed" = 0 ] || { echo "what the tests need could not be installed" >&2; exit 1; }
VELMORA_CUPS_QUEUE=$(bash scripts/cups-pdf-queue.sh | tail -n 1)
export VELMORA_CUPS_QUEUE

# The tests wait on the display, the print server and the programs more than
# they compute: the sanitizers' tree is built meanwhile, at the lowest
# priority, so that the tests' own timing is not disturbed.
stage "tests, with the sanitizers' tree built beside them"
(
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON >/dev/null
  nice -n 19 cmake --build build-asan
) >build/beside.log 2>&1 &
beside=$!
tests=0
ctest --test-dir build --output-on-failure -j 2 || tests=$?
built=0
wait "$beside" || built=$?
if [ "$built" != 0 ]; then
  cat build/beside.log
  echo "the sanitizers' tree did not build" >&2
  exit 1
fi
[ "$tests" = 0 ] || exit "$tests"

# The package is made from the tested tree and checked, and the fuzzers'
# tree built, beside them.
stage "tests under AddressSanitizer and UndefinedBehaviorSanitizer, the package and the fuzzers' tree beside them"
(
  deb=$(bash scripts/package.sh build | tail -n 1)
  bash tests/package/check_package.sh "$deb"
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVELMORA_FUZZ=ON >/dev/null
  nice -n 19 cmake --build build-fuzz
) >build/package.log 2>&1 &
package=$!
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j 2
packaged=0
wait "$package" || packaged=$?
cat build/package.log
[ "$packaged" = 0 ] || { echo "the Debian package failed its check, or the fuzzers' tree its build" >&2; exit 1; }

stage "fuzzing the month-names decoder and the events loader"
mkdir -p build-fuzz/corpus build-fuzz/ics-corpus
cp examples/*.txt build-fuzz/corpus/ 2>/dev/null || true
cp tests/fuzz/ics-corpus/*.ics build-fuzz/ics-corpus/
build-fuzz/tests/fuzz/months_decode_fuzz -max_total_time=30 -print_final_stats=1 build-fuzz/corpus &
months=$!
build-fuzz/tests/fuzz/events_fuzz -max_total_time=30 -timeout=10 -print_final_stats=1 \
  build-fuzz/ics-corpus
wait "$months"

stages_done
echo "== all tests passed"
