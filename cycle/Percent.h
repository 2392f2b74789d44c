#pragma once

// The two per cent values of the cycle, bit for bit as the calculator has always shown them:
// Elapsed x 100 times 1/1,872,000, both in the 80-bit extended format (a 64-bit significand),
// the product rounded to extended and then to float; and 100 less that float, rounded to float.
// Every step is carried out here with integers and each float put together from its bits, so
// that every machine, compiler and set of floating-point flags gives the same floats: no
// floating-point operation is left whose rounding a wider register (the x87), a fused
// multiply-add or -mfpmath could change.

#include <cstdint>

namespace vuzovazu {

// elapsed in [0, CycleLength]; the result is in [0, 100].
float ElapsedPercentOf(std::int32_t elapsed) noexcept;

// 100 - elapsedPercent, rounded to float once. elapsedPercent is a value ElapsedPercentOf
// gives, or any float in [0, 100]; anything else gives NaN.
float RemainingPercentOf(float elapsedPercent) noexcept;

} // namespace vuzovazu
