#include "Percent.h"

#include "Cycle.h"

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

int BitWidth(Wide x) {
    return x.hi != 0 ? 64 + std::bit_width(x.hi) : std::bit_width(x.lo);
}

bool Bit(Wide x, int n) { // n in [0, 127]
    return n >= 64 ? (x.hi >> (n - 64)) & 1 : (x.lo >> n) & 1;
}

bool AnyBitBelow(Wide x, int n) { // bits [0, n), n in [0, 127]
    if (n <= 0)
        return false;
    if (n < 64)
        return (x.lo & ((std::uint64_t{1} << n) - 1)) != 0;
    return x.lo != 0 || (x.hi & ((std::uint64_t{1} << (n - 64)) - 1)) != 0;
}

std::uint64_t ShiftRight(Wide x, int n) { // n in [1, 127]; the result must fit in 64 bits
    return n >= 64 ? x.hi >> (n - 64) : (x.lo >> n) | (x.hi << (64 - n));
}

// Rounds x to at most `bits` significant bits (bits in [1, 64]), to nearest with ties to even,
// as the floating-point unit does; the bits dropped are added to exponent.
std::uint64_t RoundToBits(Wide x, int bits, int& exponent) {
    const int width = BitWidth(x);
    if (width <= bits)
        return x.lo; // exact already; x.hi is 0 since bits <= 64
    const int dropped = width - bits;
    std::uint64_t kept = ShiftRight(x, dropped);
    // Rounds up when the first bit dropped is set and so is any other dropped bit or the last
    // kept one; the dropped bits are random, so this is arithmetic rather than a branch.
    const bool sticky = AnyBitBelow(x, dropped - 1) || (kept & 1) != 0;
    kept += static_cast<std::uint64_t>(Bit(x, dropped - 1) && sticky);
    exponent += dropped;
    // Rounding up from all ones carries into one more bit: 1 followed by zeros, one shorter.
    const std::uint64_t overflow = bits == 64 ? 0 : std::uint64_t{1} << bits;
    if (kept == overflow) {
        kept = std::uint64_t{1} << (bits - 1);
        ++exponent;
    }
    return kept;
}

} // namespace

float ElapsedPercentOf(std::int32_t elapsed) noexcept {
    const auto hundredths = static_cast<std::uint32_t>(elapsed) * 100u; // at most 187,200,000
    if (hundredths == 0)
        return 0.0f;
    int exponent = ReciprocalExponent;
    const Wide product = Multiply(hundredths, ReciprocalSignificand);
    std::uint64_t single;
    if (product.hi != 0) {
        // What RoundToBits does, for the only shapes every count gives: the product has 65 to
        // 96 bits, so the first rounding drops 1 to 32 bits of the low word, and the second
        // drops 40. Written out without its branches, since the batch tool does this for every
        // line.
        const int dropped = std::bit_width(product.hi);
        std::uint64_t extended = product.hi << (64 - dropped) | product.lo >> dropped;
        const std::uint64_t rest = product.lo << (64 - dropped); // dropped bits, at the top
        extended += (rest >> 63) & ((rest << 1 != 0) | (extended & 1));
        exponent += dropped;
        if (extended == 0) { // all ones rounded up
            extended = std::uint64_t{1} << 63;
            ++exponent;
        }
        constexpr int toSingle = ExtendedDigits - std::numeric_limits<float>::digits;
        single = extended >> toSingle;
        const std::uint64_t rest2 = extended << (64 - toSingle);
        single += (rest2 >> 63) & ((rest2 << 1 != 0) | (single & 1));
        exponent += toSingle;
        if (single == std::uint64_t{1} << std::numeric_limits<float>::digits) {
            single >>= 1;
            ++exponent;
        }
    } else {
        const std::uint64_t extended = RoundToBits(product, ExtendedDigits, exponent);
        single = RoundToBits(Wide{0, extended}, std::numeric_limits<float>::digits, exponent);
    }
    // single has exactly 24 bits (the top one implied in the format), and the result lies in
    // [2^-15, 100]: a normal float, put together from its fields.
    const auto biased = static_cast<std::uint32_t>(exponent + 23 + 127);
    return std::bit_cast<float>(biased << 23 | static_cast<std::uint32_t>(single & 0x7f'ffff));
}

float RemainingPercentOf(float elapsedPercent) noexcept {
    // A float in [2^-38, 100] has its bits between 2^6 and 2^-38: 45 bits, so 100 minus it is
    // exact in a double as it is in extended precision, and the one rounding is to float.
    return static_cast<float>(100.0 - static_cast<double>(elapsedPercent));
}

} // namespace vuzovazu
