#!/usr/bin/env bash
# The tool on the other architectures Debian ships, as they run it: built statically with
# Debian's cross compilers, its unit tests run under qemu-user, and its answers held to the
# native tool's by same_answers.sh, two architectures at a time.
#   tests/cross/run.sh REFERENCE [PRESET...]
# REFERENCE is the native vuzovazu-cycle; the presets default to every cross preset.
# Needs the packages of `scripts/deps.sh cross`.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x "${1:-}" ] || { echo "run.sh: no native tool at '${1:-}'" >&2; exit 2; }
reference=$(realpath "$1")
shift
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(cross-i386 cross-i386-sse2 cross-arm64 cross-s390x)

for preset in "${presets[@]}"; do
    echo "== $preset: build and unit tests"
    started=$SECONDS
    cmake --preset "$preset" ${VUZOVAZU_CMAKE_ARGS:-} >/dev/null
    cmake --build --preset "$preset"
    built=$SECONDS
    # The whole output where a test failed; else its summary, with the tests that did not run
    # (a sampling build skips one walk of every day).
    ctest --preset "$preset" -j "$(nproc)" >"build/$preset/ctest.log" || {
        cat "build/$preset/ctest.log"
        exit 1
    }
    sed -n '/tests passed/,$p' "build/$preset/ctest.log"
    echo "== $preset: built in $((built - started)) s, tested in $((SECONDS - built)) s"
done

work=build/cross-answers
echo "== the native answers"
started=$SECONDS
bash tests/cross/same_answers.sh "$work" "$reference"
echo "== the native answers: $((SECONDS - started)) s"
failed=0
for ((i = 0; i < ${#presets[@]}; i += 2)); do
    pids=()
    for preset in "${presets[@]:i:2}"; do
        echo "== $preset: the same answers as the native tool"
        # The emulator its toolchain file found, as CTest runs its programs.
        emulator=$(sed -n 's/^VUZOVAZU_CROSS_EMULATOR:[A-Z]*=//p' "build/$preset/CMakeCache.txt")
        bash tests/cross/same_answers.sh "$work" "$reference" "$emulator" \
            "build/$preset/cli/vuzovazu-cycle" >"$work/$preset.log" 2>&1 &
        pids+=($!)
    done
    started=$SECONDS
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    for preset in "${presets[@]:i:2}"; do cat "$work/$preset.log"; done
    echo "== ${presets[*]:i:2}: compared in $((SECONDS - started)) s"
done
exit "$failed"
