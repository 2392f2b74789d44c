#include "cli/batch/LineWriter.h"

#include "cli/Answers.h"
#include "cli/DateWords.h"
#include "cli/batch/kernels/Kernels.h"
#include "cycle/CalendarRound.h"
#include "cycle/Cycle.h"
#include "cycle/FloorDivision.h"
#include "cycle/Gregorian.h"
#include "cycle/LongCount.h"
#include "cycle/Percent.h"
#include "cycle/ResultTexts.h"

#include <algorithm>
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
    StoreWord(p, (firstEight >> (4 * skip)) >> (4 * skip));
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
    return WriteNineFrom(p, spaced, char(d >> 56), skip);
}

char* WritePercentSign(char* p) {
    *p = '%';
    return p + 1;
}

// A number below 10^8 from its EightDigits d, without grouping: the leading zeros left out by
// where the writing starts, one digit always kept.
char* WritePlainDigits(char* p, std::uint64_t d) {
    const std::size_t skip = std::min<std::size_t>(ZeroBitsBeforeFirstDigit(d) / 8, 7);
    StoreWord(p, d >> (8 * skip));
    return p + 8 - skip;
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
    const TLongCount& c = r.LongCount;
    p = WriteDigitPair(p, c.Baktun, c.Katun);
    p = WriteDigitPair(p, c.Tun, c.Uinal);
    return WriteDigitPair(p, c.Kin, 0) - 3; // "k.0." without its last digit and dots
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
const std::array<TPaddedText, TzolkinNumbers* DayNames> PaddedTzolkinDays = [] {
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
    const bool digits = (u(r.LongCount.Baktun) | u(r.LongCount.Katun) | u(r.LongCount.Tun) |
                         u(r.LongCount.Uinal) | u(r.LongCount.Kin)) < u(SmallDigits);
    const bool fraction = (u(r.HarmonicCount) | u(r.HarmonicParts)) < 512; // up to three digits
    const bool tzolkin =
        u(r.TzolkinNumber - 1) < u(TzolkinNumbers) && u(r.DayNameIndex) < u(DayNames);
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

// Short texts of the Calendar Round by table, padded to sixteen bytes with their length in
// the last: each is copied whole in one fixed-size move.
struct TShortText {
    std::array<char, 15> text{};
    std::uint8_t length = 0;
};
static_assert(sizeof(TShortText) == 16 && sizeof(TShortText) <= ResultWriteSlack);

TShortText ShortText(const std::string& text) {
    TShortText padded;
    text.copy(padded.text.data(), padded.text.size());
    padded.length = std::uint8_t(text.size());
    return padded;
}

const std::array<TShortText, 365> HaabTexts = [] {
    std::array<TShortText, 365> texts{};
    for (std::int32_t day = 0; day < 365; ++day)
        texts[std::size_t(day)] = ShortText(HaabText({day % 20, day / 20}));
    return texts;
}();

const std::array<TShortText, TzolkinNumbers* DayNames> TzolkinNames = [] {
    std::array<TShortText, TzolkinNumbers * DayNames> texts{};
    for (std::int32_t number = 1; number <= TzolkinNumbers; ++number)
        for (std::int32_t name = 0; name < DayNames; ++name)
            texts[std::size_t((number - 1) * DayNames + name)] =
                ShortText(TzolkinNameText({number, name}));
    return texts;
}();

char* WriteShort(char* p, const TShortText& text) {
    std::memcpy(p, &text, sizeof text);
    return p + text.length;
}

char* WriteTzolkinName(char* p, const TCycleResult& r) {
    return WriteShort(p,
                      TzolkinNames[std::size_t((r.TzolkinNumber - 1) * DayNames + r.DayNameIndex)]);
}

// "YYYY-MM-DD" for years -9999 to 9999, from the eight digits of YYYYMMDD; any other year
// the plain way.
char* WriteIsoDate(char* p, std::int64_t dayNumber) {
    const TCivilDate date = GregorianDate(dayNumber);
    if (date.Year < -9999 || date.Year > 9999)
        return WriteText(p, IsoDateText(dayNumber));
    *p = '-';
    p += date.Year < 0;
    const std::int64_t year = date.Year < 0 ? -date.Year : date.Year;
    const std::uint64_t d =
        EightDigits(static_cast<std::uint32_t>(year * 10'000 + date.Month * 100 + date.Day));
    // Bytes 0-3 the year, 4-5 the month, 6-7 the day: "YYYY-MM-" in one word, then "DD".
    const std::uint64_t first = (d & 0xffff'ffff) | std::uint64_t{'-'} << 32 |
                                ((d >> 32) & 0xffff) << 40 | std::uint64_t{'-'} << 56;
    p = WriteNineFrom(p, first, char(d >> 48), 0);
    *p = char(d >> 56);
    return p + 1;
}

// The csv and json rows: the value of each column after its text, texts quoted by the
// syntax, values that do not exist written as its null.
char* WritePiece(char* p, const TRowSyntax::TPiece& piece) {
    std::memcpy(p, &piece, sizeof piece);
    return p + piece.Length;
}

char* WriteQuoted(char* p, const TRowSyntax& syntax, char* (*value)(char*, const TCycleResult&),
                  const TCycleResult& r) {
    p = WritePiece(p, syntax.Quote);
    p = value(p, r);
    return WritePiece(p, syntax.Quote);
}

char* WriteHarmonicFraction(char* p, const TCycleResult& r) {
    p = WriteUpToThree(p, static_cast<std::uint32_t>(r.HarmonicCount));
    *p++ = '/';
    return WriteUpToThree(p, static_cast<std::uint32_t>(r.HarmonicParts));
}

} // namespace

TLineDigits LineDigitsOf(const TCycleResult& r, std::string_view decimalSeparator) {
    TLineDigits line;
    line.made = decimalSeparator.size() == 1 && WritableHere(r) &&
                kernels::KinAndPercentDigits(
                    static_cast<std::uint32_t>(r.Elapsed), r.ElapsedPercent,
                    static_cast<std::uint32_t>(r.Remaining), r.RemainingPercent, line.digits);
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
    p = WritePercentSign(WritePercentDigits(p, line.digits[1], separator));
    *p++ = between;
    p = WriteGroupedDigits(p, line.digits[2]);
    *p++ = between;
    p = WritePercentSign(WritePercentDigits(p, line.digits[3], separator));
    *p++ = between;
    p = WriteHarmonic(p, r);
    *p++ = between;
    return WriteTzolkin(p, r);
}

} // namespace vuzovazu

namespace vuzovazu {

namespace {

TRowSyntax::TPiece Piece(std::string_view text) {
    TRowSyntax::TPiece piece;
    text.copy(piece.Text.data(), piece.Text.size());
    piece.Length = static_cast<std::uint8_t>(text.size());
    return piece;
}

TRowSyntax RowSyntax(bool json, bool haab) {
    TRowSyntax syntax;
    for (std::size_t i = 0; i < RawColumnKeys.size(); ++i) {
        if (json)
            syntax.Before[i] = Piece(std::string(i == 0 ? "{" : ", ") + "\"" +
                                     std::string(RawColumnKeys[i]) + "\": ");
        else
            syntax.Before[i] = Piece(i == 0 ? "" : ",");
    }
    syntax.Quote = Piece(json ? "\"" : "");
    syntax.Null = Piece(json ? "null" : "");
    syntax.End = Piece(json ? "}\n" : ",\n"); // csv: the error column, empty
    syntax.Haab = haab;
    return syntax;
}

char* WriteHaab(char* p, std::int64_t dayNumber) {
    return WriteShort(p, HaabTexts[std::size_t(DayCountMod<365>(dayNumber - HaabBaseDay))]);
}

} // namespace

TRowSyntax CsvRowSyntax(bool haab) {
    return RowSyntax(false, haab);
}

TRowSyntax JsonRowSyntax(bool haab) {
    return RowSyntax(true, haab);
}

char* WriteRawRow(char* p, const TCycleResult& r, const TLineDigits& line,
                  std::string_view correlation, const TRowSyntax& syntax) {
    const bool in = r.Range == crInCycle;
    const bool tzolkin = static_cast<std::uint32_t>(r.TzolkinNumber - 1) < TzolkinNumbers &&
                         static_cast<std::uint32_t>(r.DayNameIndex) < DayName.size();
    if ((in && !line.made) || !tzolkin)
        return nullptr;
    const auto& before = syntax.Before;
    p = WritePiece(p, before[0]);
    p = WritePiece(p, syntax.Quote);
    p = WriteIsoDate(p, r.DayNumber);
    p = WritePiece(p, syntax.Quote);
    p = WriteText(WritePiece(p, before[1]), correlation);
    if (in) {
        p = WriteQuoted(WritePiece(p, before[2]), syntax, WriteLongCount, r);
        p = WritePlainDigits(WritePiece(p, before[3]), line.digits[0]);
        p = WritePlainDigits(WritePiece(p, before[4]), line.digits[2]);
        // The exact shares, not the window's float per cents of line.digits.
        const std::uint32_t share = ElapsedShareUnits(r.Elapsed);
        p = WritePercentDigits(WritePiece(p, before[5]), EightDigits(share), '.');
        p = WritePercentDigits(WritePiece(p, before[6]), EightDigits(WholeCycleUnits - share), '.');
        p = WritePiece(p, before[7]);
        p = r.HarmonicDivisor != 0 ? WriteQuoted(p, syntax, WriteHarmonicFraction, r)
                                   : WritePiece(p, syntax.Null);
    } else {
        for (std::size_t column = 2; column <= 7; ++column)
            p = WritePiece(WritePiece(p, before[column]), syntax.Null);
    }
    p = WriteQuoted(WritePiece(p, before[8]), syntax, WriteTzolkinName, r);
    if (syntax.Haab) {
        p = WritePiece(WritePiece(p, before[HaabColumn]), syntax.Quote);
        p = WritePiece(WriteHaab(p, r.DayNumber), syntax.Quote);
    }
    p = WriteText(WritePiece(p, before[10]), in ? "true" : "false");
    return WritePiece(p, syntax.End);
}

char* WriteCalendarRoundFields(char* p, const TCycleResult& r) {
    *p++ = '\t';
    p = WriteHaab(p, r.DayNumber);
    *p++ = '\t';
    p = WriteTzolkinName(p, r);
    *p++ = ' ';
    return WriteHaab(p, r.DayNumber);
}

} // namespace vuzovazu
