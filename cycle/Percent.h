#pragma once

// The two per cent values of the cycle, bit for bit as the calculator has always shown them:
// Elapsed x 100 multiplied by 1/1,872,000 in the 80-bit extended format (64-bit significand),
// rounded to extended, then to float. The extended product is reproduced with integers, and
// the faster double-precision step gives the same floats for every count, so every
// architecture gives the same floats, whatever its long double is.

#include <cstdint>

namespace vuzovazu {

// elapsed in [0, CycleLength]; the result is in [0, 100].
float ElapsedPercentOf(std::int32_t elapsed) noexcept;

// The same from integer arithmetic alone: what ElapsedPercentOf is checked against, and what
// it uses where double arithmetic is not carried out in double precision.
float ElapsedPercentFromIntegers(std::int32_t elapsed) noexcept;

// 100 - elapsedPercent, rounded to float once.
float RemainingPercentOf(float elapsedPercent) noexcept;

} // namespace vuzovazu
