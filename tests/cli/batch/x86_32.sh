#!/usr/bin/env bash
# The command-line tool built for 32-bit x86 with SSE2 (the kernels' other target), answering
# a mixed batch exactly as the 64-bit tool does.
#   x86_32.sh TOOL WORK_DIR      (TOOL: the 64-bit vuzovazu-cycle)
# Skips (77) where no 32-bit compiler is installed, or 32-bit programs cannot run.
set -euo pipefail
tool=$1
work=$2
src=$(cd "$(dirname "$0")/../../.." && pwd)
mkdir -p "$work"
printf 'int main() {}\n' >"$work/probe.cpp"
g++ -m32 -o "$work/probe" "$work/probe.cpp" 2>/dev/null || { echo "no 32-bit g++"; exit 77; }
g++ -m32 -march=pentium4 -O2 -std=c++20 -Wall -Wextra -Werror -DVUZOVAZU_VERSION='"32"' \
    -I"$src/cli/batch" -I"$src/cli" -I"$src/cycle" \
    "$src"/cycle/*.cpp "$src"/cli/*.cpp "$src"/cli/batch/*.cpp -o "$work/vuzovazu-cycle-32"
echo '#include "kernels/Kernels.h"
static_assert(VUZOVAZU_SSE2_KERNELS == 1, "the SSE2 kernels on 32-bit x86");' >"$work/kernels.cpp"
g++ -m32 -march=pentium4 -std=c++20 -fsyntax-only -I"$src/cli/batch" "$work/kernels.cpp"
# A kernel built without 32-bit support builds such programs but cannot start them.
"$work/probe" 2>/dev/null || { echo "built, but 32-bit programs cannot run here"; exit 77; }

awk 'BEGIN { srand(32); split("A.D. B.C. AD BC a.d. bc", eras, " ")
    for (i = 0; i < 200000; i++) {
        m = int(rand() * 16) - 2; d = int(rand() * 40) - 5; y = int(rand() * 6000)
        if (rand() < 0.01) y = int(rand() * 2147483647)
        e = int(rand() * 7); printf "%d %d %d%s\n", m, d, y, e == 0 ? "" : " " eras[e] } }' \
    >"$work/dates"
for locale in C; do
    LC_ALL=$locale "$tool" --batch <"$work/dates" >"$work/64.out" 2>"$work/64.err" || true
    LC_ALL=$locale "$work/vuzovazu-cycle-32" --batch <"$work/dates" >"$work/32.out" 2>"$work/32.err" || true
    cmp "$work/64.out" "$work/32.out"
    cmp "$work/64.err" "$work/32.err"
done
echo "32-bit x86 tool answers as the 64-bit one"
