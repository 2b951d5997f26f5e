#!/usr/bin/env bash
# Builds the program and starts it from its staged folder (build/stage/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build/stage
if [ -x ./mondaro-dictionary ]; then
  exec ./mondaro-dictionary
elif [ -x ./mondaro-lookup ]; then
  echo "The dictionary window is not built yet; starting the command-line lookup instead."
  exec ./mondaro-lookup "${@:-house}"
else
  echo "The dictionary window and the lookup tool are not built yet."
  echo "Built so far: the data-file readers and the dump tool (build/stage/mondaro-dump)."
fi
