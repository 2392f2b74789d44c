#include "ResultTexts.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vuzovazu {

namespace {

// "00" "01" ... "99": two digits per step, since the batch tool writes millions of numbers.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// 0 to 99 as two characters each, a one-digit number's digit first: written two at a time
// and kept one or two, with no branch on the number of digits.
constexpr auto SmallNumbers = [] {
    std::array<char, 200> numbers{};
    for (int i = 0; i < 100; ++i) {
        numbers[std::size_t(2 * i)] = char('0' + (i < 10 ? i : i / 10));
        numbers[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return numbers;
}();

// Every Tzolkin day, "1  Imix (Alligator)" to "13  Ahau  (Light, Lord)", padded to a fixed
// width with its length in the last byte, so that the text of a day is copied whole in one
// fixed-size move.
struct TPaddedText {
    std::array<char, ResultWriteSlack - 1> text{};
    std::uint8_t length = 0;
};
static_assert(sizeof(TPaddedText) == ResultWriteSlack);
constexpr std::size_t TzolkinNumbers = 13;
const std::array<TPaddedText, TzolkinNumbers* 20> PaddedTzolkinDays = [] {
    std::array<TPaddedText, TzolkinNumbers * 20> days{};
    for (std::size_t number = 1; number <= TzolkinNumbers; ++number) {
        for (std::size_t name = 0; name < DayName.size(); ++name) {
            const std::string text = std::to_string(number) + "  " + std::string(DayName[name]);
            TPaddedText& day = days[(number - 1) * DayName.size() + name];
            static_assert(ResultWriteSlack > std::string_view("13  Akbal (Night, House)").size());
            text.copy(day.text.data(), day.text.size());
            day.length = std::uint8_t(text.size());
        }
    }
    return days;
}();

char* WriteText(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

char* WritePair(char* p, std::uint32_t value) { // value < 100, two digits
    std::memcpy(p, &DigitPairs[2 * value], 2);
    return p + 2;
}

char* WriteThree(char* p, std::uint32_t value) { // value < 1000, three digits
    *p = char('0' + value / 100);
    return WritePair(p + 1, value % 100);
}

char* WriteFive(char* p, std::uint32_t value) { // value < 100000, five digits
    *p = char('0' + value / 10000);
    value %= 10000;
    p = WritePair(p + 1, value / 100);
    return WritePair(p, value % 100);
}

// value < 1000, without leading zeros
char* WriteUpToThree(char* p, std::uint32_t value) {
    if (value < 10) {
        *p = char('0' + value);
        return p + 1;
    }
    return value < 100 ? WritePair(p, value) : WriteThree(p, value);
}

int DecimalWidth(std::uint64_t value) {
    int width = 1;
    for (; value >= 10; value /= 10)
        ++width;
    return width;
}

char* WriteDecimal(char* p, std::uint64_t value) {
    if (value < 10) {
        *p = char('0' + value);
        return p + 1;
    }
    const int width = DecimalWidth(value);
    char* end = p + width;
    char* q = end;
    for (; value >= 100; value /= 100) {
        q -= 2;
        std::memcpy(q, &DigitPairs[2 * (value % 100)], 2);
    }
    if (value >= 10)
        std::memcpy(q - 2, &DigitPairs[2 * value], 2);
    else
        q[-1] = char('0' + value);
    return end;
}

char* WriteSigned(char* p, std::int64_t value) {
    if (value < 0) {
        *p++ = '-';
        return WriteDecimal(p, 0 - static_cast<std::uint64_t>(value));
    }
    return WriteDecimal(p, static_cast<std::uint64_t>(value));
}

// Long Count digits, the Tzolkin number and the harmonic fraction: almost always below 100.
char* WriteSmall(char* p, std::int32_t value) {
    if (value >= 0 && value < 100) {
        std::memcpy(p, &SmallNumbers[std::size_t(2 * value)], 2);
        return p + 1 + (value >= 10);
    }
    return WriteSigned(p, value);
}

// The eight decimal digits of value < 10^8 in ASCII, the most significant in the lowest byte,
// the order WriteNineFrom writes them in. Four digits per 32-bit lane, then two
// per 16-bit lane, then one per byte, each step dividing every lane at once by multiplying.
std::uint64_t EightDigits(std::uint32_t value) {
    std::uint64_t x = value / 10'000 | std::uint64_t{value % 10'000} << 32;
    // n / 100 is (n * 5243) >> 19 for n < 10,000.
    const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x0000'007f'0000'007f;
    x = hundreds | (x - hundreds * 100) << 16;
    // n / 10 is (n * 103) >> 10 for n < 100.
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000f'000f'000f'000f;
    x = tens | (x - tens * 10) << 8;
    return x | 0x3030'3030'3030'3030;
}

#if defined(__SSE2__)
// Sixteen-bit lanes all multiplied by one constant. The compiler would turn such a
// multiplication into shifts and additions, several instructions where the multiplication is
// one; the constant it cannot see keeps the multiplication.
__m128i MultiplyLanes(__m128i lanes, std::int16_t constant) {
    __m128i factor = _mm_set1_epi16(constant);
#if defined(__GNUC__)
    asm("" : "+x"(factor));
#endif
    return _mm_mullo_epi16(lanes, factor);
}
#endif

// EightDigits of four values at once. With SSE2 the same steps run on all four side by side:
// the batch tool writes four such numbers a line.
#if defined(__SSE2__)
std::array<std::uint64_t, 4> EightDigitsOfLanes(__m128i v) {
    // v / 10,000 is (v * 3,518,437,209) >> 45 for v < 10^8; the multiplication takes the even
    // lanes, so the odd ones are moved down for a second one.
    const __m128i magic = _mm_set1_epi32(static_cast<int>(3'518'437'209u));
    const __m128i evenHigh = _mm_srli_epi64(_mm_mul_epu32(v, magic), 45);
    const __m128i oddHigh = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(v, 32), magic), 45);
    const __m128i high = _mm_or_si128(evenHigh, _mm_slli_epi64(oddHigh, 32));
    // high < 10,000 fits the low half of its lane, so one 16-bit multiply-add gives high x 10^4.
    const __m128i low = _mm_sub_epi32(v, _mm_madd_epi16(high, _mm_set1_epi32(10'000)));
    // Four-digit halves in 16-bit lanes, the upper half of each value first.
    const __m128i halves = _mm_or_si128(high, _mm_slli_epi32(low, 16));
    // n / 100 is (n * 5243) >> 19 for n < 10,000.
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(halves, _mm_set1_epi16(5243)), 3);
    const __m128i rest = _mm_sub_epi16(halves, MultiplyLanes(hundreds, 100));
    // n / 10 is (n * 103) >> 10 for n < 100; the tens digit in the lower byte comes first.
    const auto digits = [](__m128i pairs) {
        const __m128i tens = _mm_srli_epi16(MultiplyLanes(pairs, 103), 10);
        const __m128i ones = _mm_sub_epi16(pairs, MultiplyLanes(tens, 10));
        return _mm_or_si128(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
    };
    // The digit pairs in reading order: values 0 and 1 in one register, 2 and 3 in the other.
    const __m128i first = digits(_mm_unpacklo_epi16(hundreds, rest));
    const __m128i second = digits(_mm_unpackhi_epi16(hundreds, rest));
    return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(first)),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(first, first))),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(second)),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(second, second)))};
}
#else
std::array<std::uint64_t, 4> EightDigitsOfFour(const std::array<std::uint32_t, 4>& values) {
    return {EightDigits(values[0]), EightDigits(values[1]), EightDigits(values[2]),
            EightDigits(values[3])};
}
#endif

// Nine bytes of text, the first eight in a word with the first byte lowest, written from byte
// skip on (at most 8) straight from registers. A text put together in memory and read back
// from an offset would stall the processor on every number: such a read cannot be served from
// stores still on their way and waits for them to land.
char* WriteNineFrom(char* p, std::uint64_t firstEight, char ninth, std::size_t skip) {
    // Two shifts: one by 64 would be undefined.
    std::uint64_t shifted = (firstEight >> (4 * skip)) >> (4 * skip);
    if constexpr (std::endian::native == std::endian::big)
        shifted = __builtin_bswap64(shifted);
    std::memcpy(p, &shifted, 8);
    p[8 - skip] = ninth;
    return p + 9 - skip;
}

// Bytes to leave out of a number's nine, by the count of zero bits below the first digit of its
// EightDigits d that is not '0' (64 when the value is 0): one table lookup, where counting the
// leading zeros and choosing by them would take several steps. byZeros gives the bytes to
// leave out for 0 to 8 leading zeros.
constexpr std::array<std::uint8_t, 65> SkipsByZeroBits(std::array<std::uint8_t, 9> byZeros) {
    std::array<std::uint8_t, 65> table{};
    for (std::size_t bits = 0; bits < table.size(); ++bits)
        table[bits] = byZeros[bits / 8];
    return table;
}

std::size_t ZeroBitsBeforeFirstDigit(std::uint64_t d) {
    return std::size_t(std::countr_zero(d ^ 0x3030'3030'3030'3030));
}

// Every kin count: "d,ddd,ddd" is put together in full from its EightDigits d, and the leading
// zeros and commas are left out by where the writing starts. Kin counts of random dates have
// random lengths, and a branch on the length would be mispredicted about every other time.
char* WriteGroupedDigits(char* p, std::uint64_t d) {
    // Below 10^7, d0 is always '0'; 0 is written as one digit, as 1 is.
    static constexpr auto skips = SkipsByZeroBits({0, 0, 2, 3, 4, 6, 7, 8, 8});
    const std::size_t skip = skips[ZeroBitsBeforeFirstDigit(d)];
    // The digits d0 (a zero) to d7 in bytes 0 to 7, rearranged as "d1,d2d3d4,d5d6" and d7.
    const std::uint64_t grouped = ((d >> 8) & 0xff) | std::uint64_t{','} << 8 |
                                  ((d >> 16) & 0xff'ffff) << 16 | std::uint64_t{','} << 40 |
                                  ((d >> 40) & 0xffff) << 48;
    return WriteNineFrom(p, grouped, char(d >> 56), skip);
}

// A leading group of 1 to 3 digits, then ",ddd" groups.
char* WriteGrouped(char* p, std::string_view digits) {
    const std::size_t n = digits.size();
    if (n == 0)
        return p;
    std::size_t lead = n % 3 == 0 ? 3 : n % 3;
    for (std::size_t taken = 0; taken < n; taken += lead, lead = 3) {
        if (taken > 0)
            *p++ = ',';
        p = WriteText(p, digits.substr(taken, lead));
    }
    return p;
}

// Larger and negative numbers, kept out of line so that the common case below stays small.
[[gnu::noinline]] char* WriteGroupedLarge(char* p, std::int64_t value) {
    if (value >= 0 && value < 1'000'000'000) { // up to three groups by arithmetic
        auto v = static_cast<std::uint32_t>(value);
        if (v < 1000)
            return WriteUpToThree(p, v);
        const std::uint32_t high = v / 1000;
        if (high < 1000) {
            p = WriteUpToThree(p, high);
        } else {
            p = WriteUpToThree(p, high / 1000);
            *p++ = ',';
            p = WriteThree(p, high % 1000);
        }
        *p++ = ',';
        return WriteThree(p, v % 1000);
    }
    char digits[24];
    char* const end = WriteSigned(digits, value);
    if (value < 0) { // never from the calculation; grouped as a digit string would be
        *p++ = '-';
        return WriteGrouped(p, std::string_view(digits + 1, std::size_t(end - digits - 1)));
    }
    return WriteGrouped(p, std::string_view(digits, std::size_t(end - digits)));
}

char* WriteGroupedDecimal(char* p, std::int64_t value) {
    if (value >= 0 && value < 10'000'000) {
        const auto small = static_cast<std::uint32_t>(value);
        return WriteGroupedDigits(p, EightDigits(small));
    }
    return WriteGroupedLarge(p, value);
}

// Units of 10^-5 below 10^8 with a one-byte separator, the case of every per cent the
// calculation gives: "ddd" + separator + "ddddd" is put together from the EightDigits of units
// and the leading zeros of the integer part left out by where the writing starts, as for the
// kin counts.
char* WritePercentDigits(char* p, std::uint64_t d, char separator) {
    // One or two leading zeros of the integer part are left out; one digit always stays.
    static constexpr auto skips = SkipsByZeroBits({0, 1, 2, 2, 2, 2, 2, 2, 2});
    const std::size_t skip = skips[ZeroBitsBeforeFirstDigit(d)];
    // The digits d0 to d7 in bytes 0 to 7, rearranged as "d0d1d2" separator "d3d4d5d6", d7.
    const std::uint64_t spaced =
        (d & 0xff'ffff) | std::uint64_t(std::uint8_t(separator)) << 24 | (d >> 24) << 32;
    return WriteNineFrom(p, spaced, char(d >> 56), skip);
}

// A per cent in units of 10^-5, the five decimals it is written with. 24 bits of float times
// 10^5 (17 bits) fit in a double's 53, so the product is exact and the one rounding is that of
// the float's value.
constexpr double UnitsPerPercent = 100'000.0;
// The units below this and not negative are every per cent the calculation gives, written from
// the eight digits of their rounding.
constexpr double UnitsBound = 99'999'999.0;

// The per cent in units of 10^-5, rounded half up, when they are in [0, UnitsBound).
bool PercentUnits(float value, std::uint32_t& units) {
    const double exact = static_cast<double>(value) * UnitsPerPercent;
    if (!(exact >= 0 && exact < UnitsBound))
        return false;
    units = static_cast<std::uint32_t>(exact + 0.5);
    return true;
}

// Negative, very large and not finite values, and separators of more than one byte: kept out
// of line so that the common case below stays small.
[[gnu::noinline]] char* WritePercentRare(char* p, float value, std::string_view decimalSeparator) {
    constexpr int decimals = 5;
    constexpr std::uint64_t unit = 100'000;
    // Exact, as in PercentUnits: the single rounding below is that of the float's value.
    const double exact = std::fabs(static_cast<double>(value) * UnitsPerPercent);
    if (std::isnan(value))
        return WriteText(p, "NAN");
    if (std::isinf(value))
        return WriteText(p, value < 0 ? "-INF" : "INF");
    if (exact < 4.0e15) {
        // Half away from zero. Adding one half is exact here: the product has at most 41
        // significant bits, and below 2^-13 the sum cannot reach 1 however it rounds.
        const auto units = static_cast<std::uint64_t>(exact + 0.5);
        if (units != 0 && value < 0)
            *p++ = '-';
        const std::uint64_t whole = units / unit;
        p = whole < 1000 ? WriteUpToThree(p, static_cast<std::uint32_t>(whole))
                         : WriteDecimal(p, whole);
        if (decimalSeparator.size() == 1)
            *p++ = decimalSeparator.front();
        else
            p = WriteText(p, decimalSeparator);
        return WriteFive(p, static_cast<std::uint32_t>(units % unit));
    }
    const double magnitude = std::round(exact);
    if (value < 0)
        *p++ = '-';
    // A float is below 3.5e38, so at most 39 integer digits.
    char buffer[64];
    const auto converted =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0);
    const std::string_view digits(buffer, std::size_t(converted.ptr - buffer));
    p = WriteText(p, digits.substr(0, digits.size() - decimals));
    p = WriteText(p, decimalSeparator);
    return WriteText(p, digits.substr(digits.size() - decimals));
}

char* WritePercent(char* p, float value, std::string_view decimalSeparator) {
    std::uint32_t units;
    if (decimalSeparator.size() == 1 && PercentUnits(value, units))
        return WritePercentDigits(p, EightDigits(units), decimalSeparator.front());
    return WritePercentRare(p, value, decimalSeparator);
}

// "a.b." for two Long Count digits below 32, padded to seven bytes, with its length in the
// eighth: two digits and their dots go out in one eight-byte store. The length byte lands past
// the text, where the next one overwrites it.
struct TDigitPairAndDots {
    std::array<char, 7> text{};
    std::uint8_t length = 0;
};
static_assert(sizeof(TDigitPairAndDots) == 8);
constexpr std::size_t SmallDigits = 32;
constexpr auto DigitPairsAndDots = [] {
    std::array<TDigitPairAndDots, SmallDigits * SmallDigits> table{};
    for (std::size_t a = 0; a < SmallDigits; ++a) {
        for (std::size_t b = 0; b < SmallDigits; ++b) {
            TDigitPairAndDots& pair = table[a * SmallDigits + b];
            std::size_t n = 0;
            for (const std::size_t digit : {a, b}) {
                if (digit >= 10)
                    pair.text[n++] = char('0' + digit / 10);
                pair.text[n++] = char('0' + digit % 10);
                pair.text[n++] = '.';
            }
            pair.length = std::uint8_t(n);
        }
    }
    return table;
}();

char* WriteDigitPair(char* p, std::int32_t a, std::int32_t b) {
    const TDigitPairAndDots& pair =
        DigitPairsAndDots[std::size_t(a) * SmallDigits + std::size_t(b)];
    std::memcpy(p, &pair, sizeof pair);
    return p + pair.length;
}

// Digits no calculation gives, kept out of line so that the common case below stays small.
[[gnu::noinline]] char* WriteLongCountRare(char* p, const TCycleResult& r) {
    const std::int32_t digits[] = {r.Baktun, r.Katun, r.Tun, r.Uinal, r.Kin};
    p = WriteSmall(p, digits[0]);
    for (std::size_t i = 1; i < std::size(digits); ++i) {
        *p++ = '.';
        p = WriteSmall(p, digits[i]);
    }
    return p;
}

char* WriteLongCount(char* p, const TCycleResult& r) {
    if (static_cast<std::uint32_t>(r.Baktun | r.Katun | r.Tun | r.Uinal | r.Kin) >= SmallDigits)
        return WriteLongCountRare(p, r);
    p = WriteDigitPair(p, r.Baktun, r.Katun);
    p = WriteDigitPair(p, r.Tun, r.Uinal);
    return WriteDigitPair(p, r.Kin, 0) - 3; // "k.0." without its last digit and dots
}

char* WriteHarmonic(char* p, const TCycleResult& r) {
    if (r.Elapsed == 0)
        return WriteText(p, "Start of Cycle");
    if (r.HarmonicDivisor == 0)
        return WriteText(p, "none");
    *p++ = '(';
    p = WriteSmall(p, r.HarmonicCount);
    *p++ = '/';
    p = WriteSmall(p, r.HarmonicParts);
    *p++ = ')';
    *p++ = ' ';
    return WriteGroupedDecimal(p, r.HarmonicDivisor);
}

char* WriteTzolkin(char* p, const TCycleResult& r) {
    const auto number = static_cast<std::uint32_t>(r.TzolkinNumber - 1);
    const auto name = static_cast<std::uint32_t>(r.DayNameIndex);
    if (number < TzolkinNumbers && name < DayName.size()) {
        const TPaddedText& day = PaddedTzolkinDays[number * DayName.size() + name];
        std::memcpy(p, &day, sizeof day);
        return p + day.length;
    }
    p = WriteSmall(p, r.TzolkinNumber);
    *p++ = ' ';
    *p++ = ' ';
    return WriteText(p, DayName[static_cast<std::size_t>(r.DayNameIndex) % DayName.size()]);
}

} // namespace

char* WriteResultText(char* p, const TCycleResult& r, TResultField field,
                      std::string_view decimalSeparator) {
    if (r.Range != crInCycle)
        return field == rfGreatCycle
                   ? WriteText(p, r.Range == crBeforeStart ? BeforeStartText : AfterEndText)
                   : p;
    switch (field) {
    case rfGreatCycle:
        return WriteLongCount(p, r);
    case rfElapsedKin:
        return WriteGroupedDecimal(p, r.Elapsed);
    case rfElapsedPercent:
        p = WritePercent(p, r.ElapsedPercent, decimalSeparator);
        *p++ = '%';
        return p;
    case rfRemainingKin:
        return WriteGroupedDecimal(p, r.Remaining);
    case rfRemainingPercent:
        p = WritePercent(p, r.RemainingPercent, decimalSeparator);
        *p++ = '%';
        return p;
    case rfHarmonic:
        return WriteHarmonic(p, r);
    case rfTzolkin:
        return WriteTzolkin(p, r);
    }
    return p;
}

TLineDigits LineDigitsOf(const TCycleResult& r, std::string_view decimalSeparator) {
    // Every line of the batch tool inside the cycle: all four made digits at once.
    TLineDigits line;
    const auto elapsed = static_cast<std::uint32_t>(r.Elapsed);
    const auto remaining = static_cast<std::uint32_t>(r.Remaining);
    line.made = r.Range == crInCycle && decimalSeparator.size() == 1 && elapsed < 10'000'000 &&
                remaining < 10'000'000;
#if defined(__SSE2__)
    // Both per cents to units side by side, and on to the digits without leaving the vector
    // registers: each move to a general register and back would lengthen the steps, on which
    // the whole line waits.
    static_assert(offsetof(TCycleResult, RemainingPercent) ==
                      offsetof(TCycleResult, ElapsedPercent) + sizeof(float) &&
                  offsetof(TCycleResult, Remaining) ==
                      offsetof(TCycleResult, Elapsed) + sizeof(std::int32_t));
    const __m128d exact = _mm_mul_pd(_mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(
                                         reinterpret_cast<const __m128i*>(&r.ElapsedPercent)))),
                                     _mm_set1_pd(UnitsPerPercent));
    // PercentUnits for both: false for a NaN too.
    const __m128d inRange = _mm_and_pd(_mm_cmpge_pd(exact, _mm_setzero_pd()),
                                       _mm_cmplt_pd(exact, _mm_set1_pd(UnitsBound)));
    line.made = line.made && _mm_movemask_pd(inRange) == 0b11;
    if (line.made) {
        const __m128i units = _mm_cvttpd_epi32(_mm_add_pd(exact, _mm_set1_pd(0.5)));
        const __m128i counts = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&r.Elapsed));
        line.digits = EightDigitsOfLanes(_mm_unpacklo_epi32(counts, units));
    }
#else
    std::uint32_t elapsedUnits, remainingUnits;
    line.made = line.made && PercentUnits(r.ElapsedPercent, elapsedUnits) &&
                PercentUnits(r.RemainingPercent, remainingUnits);
    if (line.made)
        line.digits = EightDigitsOfFour({elapsed, elapsedUnits, remaining, remainingUnits});
#endif
    return line;
}

char* WriteResultLine(char* p, const TCycleResult& r, const TLineDigits& line,
                      std::string_view decimalSeparator, char between) {
    if (r.Range != crInCycle) {
        p = WriteText(p, r.Range == crBeforeStart ? BeforeStartText : AfterEndText);
        std::memset(p, between, ResultFieldCount - 1);
        return p + ResultFieldCount - 1;
    }
    if (line.made) { // the fields in their declared order, as the switch above has them
        const char separator = decimalSeparator.front();
        p = WriteLongCount(p, r);
        *p++ = between;
        p = WriteGroupedDigits(p, line.digits[0]);
        *p++ = between;
        p = WritePercentDigits(p, line.digits[1], separator);
        *p++ = '%';
        *p++ = between;
        p = WriteGroupedDigits(p, line.digits[2]);
        *p++ = between;
        p = WritePercentDigits(p, line.digits[3], separator);
        *p++ = '%';
        *p++ = between;
        p = WriteHarmonic(p, r);
        *p++ = between;
        return WriteTzolkin(p, r);
    }
    for (std::size_t f = 0; f < ResultFieldCount; ++f) {
        if (f > 0)
            *p++ = between;
        p = WriteResultText(p, r, static_cast<TResultField>(f), decimalSeparator);
    }
    return p;
}

char* WriteResultLine(char* p, const TCycleResult& r, std::string_view decimalSeparator,
                      char between) {
    return WriteResultLine(p, r, LineDigitsOf(r, decimalSeparator), decimalSeparator, between);
}

void AppendResultText(std::string& out, const TCycleResult& r, TResultField field,
                      std::string_view decimalSeparator) {
    const std::size_t at = out.size();
    out.resize(at + MaxResultTextLength + decimalSeparator.size() + ResultWriteSlack);
    char* const end = WriteResultText(out.data() + at, r, field, decimalSeparator);
    out.resize(std::size_t(end - out.data()));
}

std::string& FieldText(TResultTexts& texts, TResultField field) {
    switch (field) {
    case rfGreatCycle:
        return texts.GreatCycle;
    case rfElapsedKin:
        return texts.ElapsedKin;
    case rfElapsedPercent:
        return texts.ElapsedPercent;
    case rfRemainingKin:
        return texts.RemainingKin;
    case rfRemainingPercent:
        return texts.RemainingPercent;
    case rfHarmonic:
        return texts.Harmonic;
    case rfTzolkin:
        break;
    }
    return texts.Tzolkin;
}

const std::string& FieldText(const TResultTexts& texts, TResultField field) {
    return FieldText(const_cast<TResultTexts&>(texts), field);
}

TResultTexts FormatResults(const TCycleResult& result, std::string_view decimalSeparator) {
    TResultTexts texts;
    for (std::size_t f = 0; f < ResultFieldCount; ++f) {
        const auto field = static_cast<TResultField>(f);
        AppendResultText(FieldText(texts, field), result, field, decimalSeparator);
    }
    return texts;
}

std::string GroupThousands(std::string_view digits) {
    std::string out(digits.size() + digits.size() / 3, '\0');
    out.resize(std::size_t(WriteGrouped(out.data(), digits) - out.data()));
    return out;
}

std::string FormatPercent(float value, std::string_view decimalSeparator) {
    std::string out(MaxResultTextLength + decimalSeparator.size() + ResultWriteSlack, '\0');
    out.resize(std::size_t(WritePercent(out.data(), value, decimalSeparator) - out.data()));
    return out;
}

} // namespace vuzovazu
