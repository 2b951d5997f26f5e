#!/usr/bin/env bash
# Builds the program into build/ (staged program folder: build/stage/).
# With --sanitize, builds build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh"

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  options+=(-DMONDARO_SANITIZE=ON -DMONDARO_BENCHMARKS=OFF)
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
