#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a bounded time.
# A crash, a leak, a sanitizer report or a timeout fails the run, with the input printed.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (60 seconds each and every target by default)
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh"

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(packed_table word_trie dictionary pronunciation spelling saved_list freedict_article settings)
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMONDARO_FUZZ=ON -DMONDARO_BENCHMARKS=OFF -DMONDARO_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers

failed=0
for target in "${targets[@]}"; do
  # New inputs go to a corpus of the build; the committed seeds are only read.
  corpus=build-fuzz/corpus/$target
  artifacts=build-fuzz/artifacts/$target
  rm -rf "$artifacts" && mkdir -p "$corpus" "$artifacts"
  log=build-fuzz/$target.log
  echo "fuzzing $target for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" \
    >"$log" 2>&1; then
    failed=1
    echo "fuzz_$target FAILED; its report:"
    tail -60 "$log"
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      echo "reproducing input $input ($(stat -c %s "$input") bytes):"
      xxd "$input" | head -64
    done
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|DONE' "$log" | tail -3
  fi
done
exit $failed
