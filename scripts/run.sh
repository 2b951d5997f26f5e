#!/usr/bin/env bash
# Builds the program and starts it from its staged folder (build/stage/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build/stage
exec ./mondaro-dictionary
