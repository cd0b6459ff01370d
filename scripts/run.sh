#!/usr/bin/env bash
# Quick start, first command: installs what is missing, builds the program
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target velmora
exec build/src/app/velmora
