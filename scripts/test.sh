#!/usr/bin/env bash
# Installs what is missing, builds the default (debug) preset and runs every test.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run build test
cmake --preset default ${VUZOVAZU_CMAKE_ARGS:-}
cmake --build --preset default
ctest --preset default -j "$(nproc)"
