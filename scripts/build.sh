#!/usr/bin/env bash
# Builds the program into build/ (staged program folder: build/stage/).
#   --sanitize  builds build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
#   --werror    treats compiler warnings as errors (as the test command does)
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh"

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONDARO_WERROR=OFF)
for arg in "$@"; do
  case "$arg" in
    --sanitize) dir=build-asan; options+=(-DMONDARO_SANITIZE=ON -DMONDARO_BENCHMARKS=OFF) ;;
    --werror) options+=(-DMONDARO_WERROR=ON) ;;
    *) echo "usage: scripts/build.sh [--sanitize] [--werror]" >&2; exit 2 ;;
  esac
done
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
