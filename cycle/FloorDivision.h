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

// The floor remainder of a day count by a constant N, for any count a 32-bit date or a
// correlation can give: every day number of a 32-bit month, day and year lies within +-2^42
// (the year's term is below 1461/4 x 2^32), and a count from a correlation's start within
// +-2^43. Lifted by a multiple of N this far the count is never negative, and the floor
// remainder is an unsigned remainder by a constant: a multiplication, with no fix-up for the
// sign.
inline constexpr std::int64_t DayCountBound = std::int64_t{1} << 43;

template <std::int64_t N> constexpr std::int64_t DayCountMod(std::int64_t a) {
    constexpr std::int64_t lift = (DayCountBound / N + 1) * N;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a + lift) % N);
}

static_assert(FloorDiv(-1, 20) == -1 && FloorMod(-1, 20) == 19);
static_assert(DayCountMod<20>(-1) == 19 &&
              DayCountMod<13>(-DayCountBound) == FloorMod(-DayCountBound, 13));
static_assert(FloorDiv(-20, 20) == -1 && FloorMod(-20, 20) == 0);
static_assert(FloorDiv(19, 20) == 0 && FloorMod(19, 20) == 19);

} // namespace vuzovazu
