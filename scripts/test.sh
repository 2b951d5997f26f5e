#!/usr/bin/env bash
# Checks the formatting, builds everything with warnings as errors and runs all tests: the
# normal build, the sanitizer build, the worker tests under ThreadSanitizer, then a bounded run
# of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh
scripts/check-format.sh

scripts/build.sh --werror
(cd build && ctest --output-on-failure -j "$jobs")

scripts/build.sh --sanitize --werror
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

# The worker threads and the dictionary's own (the copy of its word lists) under
# ThreadSanitizer: only their test targets. Qt itself is not instrumented, so calls made from
# inside its libraries are left to it.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONDARO_TSAN=ON \
  -DMONDARO_BENCHMARKS=OFF -DMONDARO_WERROR=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target workers_tests engine_tests
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 ignore_noninstrumented_modules=1" \
  ctest --output-on-failure -R '^(workers\.|DictionaryTest\.|WordCacheTest\.)')

scripts/fuzz.sh "${MONDARO_FUZZ_SECONDS:-60}"
