#pragma once

// The two per cent values of the cycle, bit for bit as the calculator has always shown them:
// Elapsed x 100 times 1/1,872,000, both in the 80-bit extended format (a 64-bit significand),
// the product rounded to extended and then to float. The extended arithmetic is carried out
// here with integers, so that every machine gives the same floats whatever its long double.

#include <cstdint>

namespace vuzovazu {

// elapsed in [0, CycleLength]; the result is in [0, 100].
float ElapsedPercentOf(std::int32_t elapsed) noexcept;

// 100 - elapsedPercent, rounded to float once. A float in [2^-38, 100] has its bits between
// 2^6 and 2^-38, 45 bits, so the difference is exact in a double as it is in extended
// precision, and the one rounding is to float.
inline float RemainingPercentOf(float elapsedPercent) noexcept {
    return static_cast<float>(100.0 - static_cast<double>(elapsedPercent));
}

} // namespace vuzovazu
