#include "LineWriter.h"

#include "ResultTexts.h"
#include "kernels/Kernels.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

namespace vuzovazu {

namespace {

char* WriteText(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// Nine bytes of text, the first eight in a word with the first byte lowest, written from byte
// skip on (at most 8) straight from registers. A text put together in memory and read back
// from an offset would fail store-to-load forwarding and stall on every number.
char* WriteNineFrom(char* p, std::uint64_t firstEight, char ninth, std::size_t skip) {
    // Two shifts: one by 64 would be undefined.
    std::uint64_t shifted = (firstEight >> (4 * skip)) >> (4 * skip);
    if constexpr (std::endian::native == std::endian::big)
        shifted = __builtin_bswap64(shifted);
    std::memcpy(p, &shifted, 8);
    p[8 - skip] = ninth;
    return p + 9 - skip;
}

// Bytes to leave out of a number's nine, by the count of zero bits below the first digit of
// its EightDigits d that is not '0' (64 when the value is 0): one table lookup instead of a
// branch on the length, which varies at random from line to line and would be mispredicted
// about every other time. byZeros gives the bytes to leave out for 0 to 8 leading zeros.
constexpr std::array<std::uint8_t, 65> SkipsByZeroBits(std::array<std::uint8_t, 9> byZeros) {
    std::array<std::uint8_t, 65> table{};
    for (std::size_t bits = 0; bits < table.size(); ++bits)
        table[bits] = byZeros[bits / 8];
    return table;
}

std::size_t ZeroBitsBeforeFirstDigit(std::uint64_t d) {
    return std::size_t(std::countr_zero(d ^ 0x3030'3030'3030'3030));
}

// A kin count below 10^7: "d,ddd,ddd" put together in full from its EightDigits d, and the
// leading zeros and commas left out by where the writing starts.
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

// A per cent from the EightDigits d of its units of 10^-5: "ddd" separator "ddddd", the
// leading zeros of the integer part left out by where the writing starts, as for kin counts.
char* WritePercentDigits(char* p, std::uint64_t d, char separator) {
    // One or two leading zeros of the integer part are left out; one digit always stays.
    static constexpr auto skips = SkipsByZeroBits({0, 1, 2, 2, 2, 2, 2, 2, 2});
    const std::size_t skip = skips[ZeroBitsBeforeFirstDigit(d)];
    // The digits d0 to d7 in bytes 0 to 7, rearranged as "d0d1d2" separator "d3d4d5d6", d7.
    const std::uint64_t spaced =
        (d & 0xff'ffff) | std::uint64_t(std::uint8_t(separator)) << 24 | (d >> 24) << 32;
    p = WriteNineFrom(p, spaced, char(d >> 56), skip);
    *p = '%';
    return p + 1;
}

// "a.b." for two Long Count digits below 32, padded to seven bytes, with its length in the
// eighth: two digits and their dots go out in one eight-byte store. The length byte lands past
// the text, where the next store overwrites it.
struct TDigitPairAndDots {
    std::array<char, 7> text{};
    std::uint8_t length = 0;
};
static_assert(sizeof(TDigitPairAndDots) == 8);
constexpr std::int32_t SmallDigits = 32;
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

char* WriteLongCount(char* p, const TCycleResult& r) {
    p = WriteDigitPair(p, r.Baktun, r.Katun);
    p = WriteDigitPair(p, r.Tun, r.Uinal);
    return WriteDigitPair(p, r.Kin, 0) - 3; // "k.0." without its last digit and dots
}

// value < 1000, without leading zeros
char* WriteUpToThree(char* p, std::uint32_t value) {
    if (value >= 100)
        *p++ = char('0' + value / 100);
    if (value >= 10)
        *p++ = char('0' + value / 10 % 10);
    *p++ = char('0' + value % 10);
    return p;
}

// One date in 14,625 has a harmonic: the branches here are predicted "none".
char* WriteHarmonic(char* p, const TCycleResult& r) {
    if (r.Elapsed == 0)
        return WriteText(p, "Start of Cycle");
    if (r.HarmonicDivisor == 0)
        return WriteText(p, "none");
    *p++ = '(';
    p = WriteUpToThree(p, static_cast<std::uint32_t>(r.HarmonicCount));
    *p++ = '/';
    p = WriteUpToThree(p, static_cast<std::uint32_t>(r.HarmonicParts));
    *p++ = ')';
    *p++ = ' ';
    return WriteGroupedDigits(p, EightDigits(static_cast<std::uint32_t>(r.HarmonicDivisor)));
}

// Every Tzolkin day's text as the plain formatter makes it, padded to a fixed width with its
// length in the last byte, so that a day's text is copied whole in one fixed-size move.
struct TPaddedText {
    std::array<char, ResultWriteSlack - 1> text{};
    std::uint8_t length = 0;
};
static_assert(sizeof(TPaddedText) == ResultWriteSlack);
constexpr std::int32_t TzolkinNumbers = 13;
constexpr auto DayNames = static_cast<std::int32_t>(DayName.size());
const std::array<TPaddedText, TzolkinNumbers * DayNames> PaddedTzolkinDays = [] {
    std::array<TPaddedText, TzolkinNumbers * DayNames> days{};
    for (std::int32_t number = 1; number <= TzolkinNumbers; ++number) {
        for (std::int32_t name = 0; name < DayNames; ++name) {
            const std::string text = TzolkinText(number, name);
            TPaddedText& day = days[std::size_t((number - 1) * DayNames + name)];
            text.copy(day.text.data(), day.text.size());
            day.length = std::uint8_t(text.size());
        }
    }
    return days;
}();

char* WriteTzolkin(char* p, const TCycleResult& r) {
    const TPaddedText& day =
        PaddedTzolkinDays[std::size_t((r.TzolkinNumber - 1) * DayNames + r.DayNameIndex)];
    std::memcpy(p, &day, sizeof day);
    return p + day.length;
}

// Every number of the result in the ranges the writers above take, which every calculated
// result inside the cycle is. Each bound is a power of two, so that one comparison of the
// numbers or-ed together tests them all; unsigned, so that a negative number fails too.
bool WritableHere(const TCycleResult& r) {
    const auto u = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    constexpr std::uint32_t kinBound = 1u << 23; // kin counts of up to seven digits
    static_assert(kinBound > CycleLength && kinBound < 10'000'000);
    static_assert(std::has_single_bit(unsigned(SmallDigits)));
    const bool counts = (u(r.Elapsed) | u(r.Remaining) | u(r.HarmonicDivisor)) < kinBound;
    const bool digits = (u(r.Baktun) | u(r.Katun) | u(r.Tun) | u(r.Uinal) | u(r.Kin)) <
                        u(SmallDigits);
    const bool fraction = (u(r.HarmonicCount) | u(r.HarmonicParts)) < 512; // up to three digits
    const bool tzolkin = u(r.TzolkinNumber - 1) < u(TzolkinNumbers) && u(r.DayNameIndex) < u(DayNames);
    return r.Range == crInCycle && counts && digits && fraction && tzolkin;
}

// Results no calculation gives, and separators of more than one byte: the plain formatter's
// texts, joined.
[[gnu::noinline]] char* WriteResultLineByTexts(char* p, const TCycleResult& r,
                                               std::string_view decimalSeparator, char between) {
    const TResultTexts texts = FormatResults(r, decimalSeparator);
    for (const TResultFieldInfo& field : ResultFields) {
        if (field.Field != ResultFields.front().Field)
            *p++ = between;
        p = WriteText(p, texts.*field.Text);
    }
    return p;
}

} // namespace

TLineDigits LineDigitsOf(const TCycleResult& r, std::string_view decimalSeparator) {
    TLineDigits line;
    line.made = decimalSeparator.size() == 1 && WritableHere(r) &&
                kernels::KinAndPercentDigits(static_cast<std::uint32_t>(r.Elapsed),
                                             r.ElapsedPercent,
                                             static_cast<std::uint32_t>(r.Remaining),
                                             r.RemainingPercent, line.digits);
    return line;
}

char* WriteResultLine(char* p, const TCycleResult& r, const TLineDigits& line,
                      std::string_view decimalSeparator, char between) {
    if (r.Range != crInCycle) {
        p = WriteText(p, r.Range == crBeforeStart ? BeforeStartText : AfterEndText);
        std::memset(p, between, ResultFieldCount - 1);
        return p + ResultFieldCount - 1;
    }
    if (!line.made)
        return WriteResultLineByTexts(p, r, decimalSeparator, between);
    // In the order of ResultFields; a test compares every day of the cycle with the texts.
    const char separator = decimalSeparator.front();
    p = WriteLongCount(p, r);
    *p++ = between;
    p = WriteGroupedDigits(p, line.digits[0]);
    *p++ = between;
    p = WritePercentDigits(p, line.digits[1], separator);
    *p++ = between;
    p = WriteGroupedDigits(p, line.digits[2]);
    *p++ = between;
    p = WritePercentDigits(p, line.digits[3], separator);
    *p++ = between;
    p = WriteHarmonic(p, r);
    *p++ = between;
    return WriteTzolkin(p, r);
}

} // namespace vuzovazu
