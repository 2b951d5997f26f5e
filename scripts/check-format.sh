#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it with the committed
# .clang-format, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find . \( -path './build*' -o -path ./.git \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/mondaro-format.$$; then
  echo "These files are not formatted (run clang-format -i on them):" >&2
  grep -o '^[^:]*\.\(cpp\|h\)' /tmp/mondaro-format.$$ | sort -u >&2
  rm -f /tmp/mondaro-format.$$
  exit 1
fi
rm -f /tmp/mondaro-format.$$
