#include "cycle/Percent.h"

#include "cycle/Cycle.h"

#include <bit>
#include <limits>

namespace vuzovazu {

namespace {

// 1 / CycleLength rounded to the extended format: significand x 2^exponent, with the
// significand's top bit set. 2^84 / 1,872,000 = 10,332,699,312,945,548,501.76..., so the
// nearest 64-bit significand is the next integer up.
constexpr std::uint64_t ReciprocalSignificand = 0x8f65'1f47'b70a'ccd6;
constexpr int ReciprocalExponent = -84;
constexpr int ExtendedDigits = 64;
static_assert(std::bit_width(ReciprocalSignificand) == ExtendedDigits);

// A 128-bit unsigned integer in two words; not every 32-bit target has __int128.
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

Wide Multiply(std::uint32_t a, std::uint64_t b) {
    const std::uint64_t low = std::uint64_t{a} * (b & 0xffff'ffff); // < 2^64
    const std::uint64_t high = std::uint64_t{a} * (b >> 32);        // < 2^64, weight 2^32
    const std::uint64_t lo = low + (high << 32);
    return {(high >> 32) + (lo < low ? 1 : 0), lo};
}

// Rounds to nearest, ties to even, as the floating-point unit does. rest holds the dropped
// bits, the first of them at the top.
std::uint64_t Rounded(std::uint64_t kept, std::uint64_t rest) {
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (rest > half || (rest == half && (kept & 1) != 0))
        return kept + 1;
    return kept;
}

// value x 2^exponent rounded to the nearest float, ties to even. value is not 0, and the
// result is a normal float: put together from its fields.
float ToFloat(std::uint64_t value, int exponent) {
    constexpr int singleDigits = std::numeric_limits<float>::digits; // 24, the top one implied
    const int dropped = std::bit_width(value) - singleDigits;
    std::uint64_t single = value;
    if (dropped > 0) {
        single = Rounded(value >> dropped, value << (64 - dropped));
        if (single == std::uint64_t{1} << singleDigits) { // rounded up out of 24 bits
            single >>= 1;
            exponent += 1;
        }
    } else {
        single <<= -dropped;
    }
    exponent += dropped;
    const auto biased = static_cast<std::uint32_t>(exponent + (singleDigits - 1) + 127);
    return std::bit_cast<float>(biased << (singleDigits - 1) |
                                static_cast<std::uint32_t>(single & 0x7f'ffff));
}

} // namespace

float ElapsedPercentOf(std::int32_t elapsed) noexcept {
    const auto hundredths = static_cast<std::uint32_t>(elapsed) * 100u; // at most 187,200,000
    if (hundredths == 0)
        return 0.0f;
    // hundredths is even and not zero, so the product lies in [2 x 2^63, 2^32 x 2^64): 65 to
    // 96 bits. Rounding it to the extended format's 64 drops 1 to 32 bits of the low word.
    const Wide product = Multiply(hundredths, ReciprocalSignificand);
    const int dropped = std::bit_width(product.hi);
    int exponent = ReciprocalExponent + dropped;
    std::uint64_t extended =
        Rounded(product.hi << (64 - dropped) | product.lo >> dropped, product.lo << (64 - dropped));
    if (extended == 0) { // all ones rounded up carried out of the word: the value is 2^64
        extended = std::uint64_t{1} << 63;
        ++exponent;
    }
    // Then from 64 bits to the 24 of a float; the result lies in [2^-15, 100].
    return ToFloat(extended, exponent);
}

float RemainingPercentOf(float elapsedPercent) noexcept {
    if (!(elapsedPercent >= 0.0f && elapsedPercent <= 100.0f)) // NaN too; exact comparisons
        return std::numeric_limits<float>::quiet_NaN();
    const auto bits = std::bit_cast<std::uint32_t>(elapsedPercent) & 0x7fff'ffff; // -0 is 0
    if (bits == 0)
        return 100.0f;
    // The float as significand x 2^exponent, subnormals included.
    const std::uint32_t biased = bits >> 23;
    const std::uint64_t significand = (bits & 0x7f'ffff) | (biased != 0 ? 0x80'0000 : 0);
    const int exponent = static_cast<int>(biased != 0 ? biased : 1) - 150;
    // Both terms counted in units of 2^-56: 100 x 2^56 < 2^63, and a float of 2^-33 or more
    // has no bit below 2^-56. A smaller one is far below half the 2^-17 between 100 and the
    // float under it, so the difference rounds to 100.
    constexpr int unit = -56;
    if (exponent < unit)
        return 100.0f;
    const std::uint64_t difference =
        (std::uint64_t{100} << -unit) - (significand << (exponent - unit));
    if (difference == 0)
        return 0.0f;
    return ToFloat(difference, unit);
}

} // namespace vuzovazu
