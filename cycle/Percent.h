#pragma once

// The two per cent values of the cycle, bit for bit as the calculator has always shown them:
// Elapsed x 100 multiplied by 1/1,872,000 in the 80-bit extended format (64-bit significand),
// rounded to extended, then to float. The extended product is reproduced with integers, and
// the faster double-precision step gives the same floats for every count, so every
// architecture gives the same floats, whatever its long double is.

#include "Cycle.h"

#include <cfloat>
#include <cstdint>

namespace vuzovazu {

// The same from integer arithmetic alone: what ElapsedPercentOf is checked against, and what
// it uses where double arithmetic is not carried out in double precision.
float ElapsedPercentFromIntegers(std::int32_t elapsed) noexcept;

// elapsed in [0, CycleLength]; the result is in [0, 100]. Inline: the batch tool takes it once
// a line, and a call would cost more than the step.
inline float ElapsedPercentOf(std::int32_t elapsed) noexcept {
    // The nearest double to the product, rounded to float, is the same float for every count
    // from 0 to CycleLength: a test checks all of them against the integer steps. Where double
    // arithmetic is carried out in a wider format (the x87 without SSE), it would round
    // differently.
    if constexpr (FLT_EVAL_METHOD == 0) {
        constexpr double reciprocal = 1.0 / CycleLength;
        return static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(elapsed) * 100u) *
                                  reciprocal);
    } else {
        return ElapsedPercentFromIntegers(elapsed);
    }
}

// 100 - elapsedPercent, rounded to float once.
inline float RemainingPercentOf(float elapsedPercent) noexcept {
    // A float in [2^-38, 100] has its bits between 2^6 and 2^-38: 45 bits, so 100 minus it is
    // exact in a double as it is in extended precision, and the one rounding is to float.
    return static_cast<float>(100.0 - static_cast<double>(elapsedPercent));
}

} // namespace vuzovazu
