#pragma once

// Division that rounds toward minus infinity, for every step whose dividend may be negative:
// day counts before the start of the cycle, or before year 0. C++ division truncates toward
// zero, so -1 / 20 is 0 and -1 % 20 is -1, where the calendar wants -1 and 19.
//
//   FloorDiv(-1, 20) == -1     FloorMod(-1, 20) == 19
//   FloorDiv(19, 20) == 0      FloorMod(19, 20) == 19

#include <cstdint>

namespace vuzovazu {

// n > 0. The remainder is in [0, n).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t n) {
    const std::int64_t q = a / n;
    return (a % n < 0) ? q - 1 : q;
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t n) {
    return a - FloorDiv(a, n) * n;
}

static_assert(FloorDiv(-1, 20) == -1 && FloorMod(-1, 20) == 19);
static_assert(FloorDiv(-20, 20) == -1 && FloorMod(-20, 20) == 0);
static_assert(FloorDiv(19, 20) == 0 && FloorMod(19, 20) == 19);

} // namespace vuzovazu
