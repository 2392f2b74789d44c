#pragma once

// The two per cent values of the cycle, bit for bit as the calculator has always shown them:
// Elapsed x 100 times 1/1,872,000, both in the 80-bit extended format (a 64-bit significand),
// the product rounded to extended and then to float; and 100 less that float, rounded to float.
// Every step is carried out here with integers and each float put together from its bits, so
// that every machine, compiler and set of floating-point flags gives the same floats: no
// floating-point operation is left whose rounding a wider register (the x87), a fused
// multiply-add or -mfpmath could change.

#include "cycle/Cycle.h"

#include <cfloat>
#include <cstdint>

namespace vuzovazu {

// elapsed in [0, CycleLength]; the result is in [0, 100].
float ElapsedPercentOf(std::int32_t elapsed) noexcept;

// 100 - elapsedPercent, rounded to float once. elapsedPercent is a value ElapsedPercentOf
// gives, or any float in [0, 100]; anything else gives NaN.
float RemainingPercentOf(float elapsedPercent) noexcept;

// The same two floats by one double operation each, where the compiler evaluates double
// arithmetic in doubles (FLT_EVAL_METHOD 0): the nearest double to the product, rounded to
// float, is the float of the extended-precision steps for every count from 0 to CycleLength,
// and 100 less such a float is exact in a double, so its one rounding is the cast (tests check
// every count against the integer steps above). A single operation leaves nothing to contract
// into a fused multiply-add. Where double arithmetic may be carried out in a wider format (the
// x87 without SSE) a cast may not round at all, so there the integer steps are taken.
inline constexpr bool DoublesAreDoubles = FLT_EVAL_METHOD == 0;

inline float ElapsedPercent(std::int32_t elapsed) noexcept {
    if constexpr (DoublesAreDoubles) {
        constexpr double reciprocal = 1.0 / CycleLength;
        return static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(elapsed) * 100u) *
                                  reciprocal);
    } else {
        return ElapsedPercentOf(elapsed);
    }
}

inline float RemainingPercent(float elapsedPercent) noexcept {
    if constexpr (DoublesAreDoubles)
        return static_cast<float>(100.0 - static_cast<double>(elapsedPercent));
    else
        return RemainingPercentOf(elapsedPercent);
}

// The share of the cycle that elapsed days make, exactly, in units of 10^-5 per cent rounded
// to the nearest: what the tool's data formats give, where a reader adds and compares the
// values, while the window keeps the float above. elapsed in [0, CycleLength]. Never a tie:
// the units are elapsed x 625/117, and a half would need 1250 x elapsed to be odd. So the
// remaining share, rounded the same way, is WholeCycleUnits less this one, and the two add up.
inline constexpr std::uint32_t WholeCycleUnits = 10'000'000;
constexpr std::uint32_t ElapsedShareUnits(std::int32_t elapsed) noexcept {
    return static_cast<std::uint32_t>((std::int64_t{elapsed} * 1250 + 117) / 234);
}

} // namespace vuzovazu
