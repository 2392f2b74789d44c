#!/usr/bin/env bash
# Installs what running and building need, if missing, builds the program (no tests or
# benchmarks) and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run build
cmake --preset program >/dev/null
cmake --build --preset program
exec build/program/app/vuzovazu "$@"
