#pragma once

// The kernels in portable C++: built on every machine, the reference the
// SSE2 kernels beside them are tested against, and what a build with
// VUZOVAZU_PORTABLE_KERNELS=ON runs. Each function here has a twin of the same name and
// meaning in Sse2.h.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vuzovazu {

// Which of sixteen bytes are decimal digits and which are blanks (space or tab), one bit a
// byte, the first byte in the lowest bit.
struct TByteClasses {
    std::uint32_t digits;
    std::uint32_t blanks;
};

// A per cent in units of 10^-5, the five decimals it is written with. 24 bits of float times
// 10^5 (17 bits) fit in a double's 53, so the product is exact, and every kernel rounds it by
// exact steps alone: the units are the same whatever precision a build evaluates in.
inline constexpr double UnitsPerPercent = 100'000.0;
// Units in [0, UnitsBound) are every per cent the calculation gives, written from the eight
// digits of their rounding; anything else is for the plain formatter.
inline constexpr double UnitsBound = 99'999'999.0;

// The eight decimal digits of value < 10^8 in ASCII, the most significant in the lowest byte.
// Four digits per 32-bit lane, then two per 16-bit lane, then one per byte, each step dividing
// every lane at once by a multiplication (SIMD within a register).
constexpr std::uint64_t EightDigits(std::uint32_t value) {
    std::uint64_t x = value / 10'000 | std::uint64_t{value % 10'000} << 32;
    // n / 100 is (n * 5243) >> 19 for n < 10,000.
    const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x0000'007f'0000'007f;
    x = hundreds | (x - hundreds * 100) << 16;
    // n / 10 is (n * 103) >> 10 for n < 100.
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000f'000f'000f'000f;
    x = tens | (x - tens * 10) << 8;
    return x | 0x3030'3030'3030'3030;
}
static_assert(EightDigits(12'345'678) == 0x3837'3635'3433'3231);

// Eight bytes as one word, the first byte lowest, whatever the machine's byte order.
inline std::uint64_t WordOf(const char* p) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, p, sizeof word);
    } else {
        for (unsigned i = 0; i < 8; ++i)
            word |= std::uint64_t{static_cast<std::uint8_t>(p[i])} << (8 * i);
    }
    return word;
}

// The word's eight bytes into p, the lowest first, whatever the machine's byte order: how
// every word of text put together in a register is written.
inline void StoreWord(char* p, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    std::memcpy(p, &word, sizeof word);
}

namespace portable {

inline TByteClasses ClassifySixteen(const char* p) {
    TByteClasses classes{0, 0};
    for (unsigned i = 0; i < 16; ++i) {
        classes.digits |= std::uint32_t{static_cast<std::uint8_t>(p[i] - '0') <= 9} << i;
        classes.blanks |= std::uint32_t{p[i] == ' ' || p[i] == '\t'} << i;
    }
    return classes;
}

// The bytes of word equal to byte, one bit a byte (SIMD within a register). Exact: the low
// seven bits of each byte are added apart from its top bit, so no byte carries into the next.
inline std::uint32_t BytesEqual(std::uint64_t word, char byte) {
    constexpr std::uint64_t low7 = 0x7f7f'7f7f'7f7f'7f7f;
    const std::uint64_t x = word ^ (0x0101'0101'0101'0101 * static_cast<std::uint8_t>(byte));
    const std::uint64_t zero = ~(((x & low7) + low7) | x | low7); // top bit of each zero byte
    // The top bits gathered, byte i to bit i, by one multiplication.
    return static_cast<std::uint32_t>(((zero >> 7) * 0x0102'0408'1020'4080) >> 56);
}

// The newlines among sixteen bytes, one bit a byte.
inline std::uint32_t NewlinesOfSixteen(const char* p) {
    return BytesEqual(WordOf(p), '\n') | BytesEqual(WordOf(p + 8), '\n') << 8;
}

// The per cent in units of 10^-5, rounded half up, when they are in [0, UnitsBound); false for
// anything else, NaN included. Read from the float's bits: value is significand x 2^-shift, so
// the units are significand x 10^5 / 2^shift, a 41-bit product and a shift.
inline bool PercentUnits(float value, std::uint32_t& units) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    if (bits == 0x8000'0000) // -0 is 0
        bits = 0;
    const std::uint32_t biased = bits >> 23; // above 255 for a negative value
    // 1000 is below 2^10: every value of the range has a biased exponent of at most 136.
    if (biased > 127 + 9)
        return false;
    const int shift = 150 - static_cast<int>(biased != 0 ? biased : 1); // at least 14
    if (shift > 41) { // below 2^-18 per cent: less than half a unit
        units = 0;
        return true;
    }
    const std::uint64_t product = // below 2^41
        ((bits & 0x7f'ffff) | (biased != 0 ? 0x80'0000 : 0)) * std::uint64_t{100'000};
    // UnitsBound is below 2^27, so the bound is beyond every product once shift passes 36.
    if (shift <= 36 && product >= static_cast<std::uint64_t>(UnitsBound) << shift)
        return false;
    units = static_cast<std::uint32_t>((product + (std::uint64_t{1} << (shift - 1))) >> shift);
    return true;
}

// EightDigits of a line's four long numbers: the elapsed count, its per cent in units, the
// remaining count and its per cent. Both counts must be below 10^8; false when a per cent is
// out of UnitsBound's range.
inline bool KinAndPercentDigits(std::uint32_t elapsed, float elapsedPercent,
                                std::uint32_t remaining, float remainingPercent,
                                std::array<std::uint64_t, 4>& digits) {
    std::uint32_t elapsedUnits = 0, remainingUnits = 0;
    if (!PercentUnits(elapsedPercent, elapsedUnits) ||
        !PercentUnits(remainingPercent, remainingUnits))
        return false;
    digits = {EightDigits(elapsed), EightDigits(elapsedUnits), EightDigits(remaining),
              EightDigits(remainingUnits)};
    return true;
}

} // namespace portable
} // namespace vuzovazu
