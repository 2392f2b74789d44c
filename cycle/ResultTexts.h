#pragma once

// The texts the calculator shows for a TCycleResult. Kin counts are grouped by commas;
// per cent values print with five decimals and the caller's decimal separator, so nothing
// here depends on the C locale of the process.

#include "Cycle.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vuzovazu {

struct TResultTexts {
    std::string GreatCycle;       // "13.0.0.0.0", or a range message
    std::string ElapsedKin;       // "1,872,000"
    std::string ElapsedPercent;   // "100.00000%"
    std::string RemainingKin;     // "0"
    std::string RemainingPercent; // "0.00000%"
    std::string Harmonic;         // "(1/1) 1,872,000", "none" or "Start of Cycle"
    std::string Tzolkin;          // "13  Ahau  (Light, Lord)"
};

// The fields of TResultTexts in their declared order, for code that walks all seven.
enum TResultField : std::uint8_t {
    rfGreatCycle,
    rfElapsedKin,
    rfElapsedPercent,
    rfRemainingKin,
    rfRemainingPercent,
    rfHarmonic,
    rfTzolkin
};
inline constexpr std::size_t ResultFieldCount = 7;

inline constexpr std::string_view BeforeStartText = " <  0.0.0.0.0";
inline constexpr std::string_view AfterEndText = " >  13.0.0.0.0";

TResultTexts FormatResults(const TCycleResult& result, std::string_view decimalSeparator = ".");

std::string& FieldText(TResultTexts& texts, TResultField field);
const std::string& FieldText(const TResultTexts& texts, TResultField field);

// The longest text one field can have for any TCycleResult, not counting the decimal
// separator: a per cent of a float near its largest value, with sign and "%".
inline constexpr std::size_t MaxResultTextLength = 64;

// The writers below may store up to this many bytes past the end they return: copies of a
// fixed size are what keeps them free of branches on the lengths of numbers and names.
inline constexpr std::size_t ResultWriteSlack = 32;

// Writes one field's text at p, which must have room for MaxResultTextLength plus the
// separator plus ResultWriteSlack, and returns its end: the batch tool's hot path, with no
// string in between.
// Outside the cycle every field but rfGreatCycle is empty.
char* WriteResultText(char* p, const TCycleResult& result, TResultField field,
                      std::string_view decimalSeparator);

// All seven texts in their declared order, joined by `between`; room for the seven texts
// (at most 92 bytes and the separators), twice the decimal separator and ResultWriteSlack.
char* WriteResultLine(char* p, const TCycleResult& result, std::string_view decimalSeparator,
                      char between);

// The decimal digits of a line's four long numbers (both kin counts, both per cents), made
// ahead of writing it. Their steps follow one another for a long while, and where the next
// text starts depends on them: made in the writing, they hold up the line's writing and the
// next line's start. Made for many lines before any is written, they are ready when needed.
struct TLineDigits {
    std::array<std::uint64_t, 4> digits{};
    bool made = false; // false for a line written the general way
};
TLineDigits LineDigitsOf(const TCycleResult& result, std::string_view decimalSeparator);

// WriteResultLine with the digits made ahead by LineDigitsOf for the same result and
// separator.
char* WriteResultLine(char* p, const TCycleResult& result, const TLineDigits& digits,
                      std::string_view decimalSeparator, char between);

// Appends one field's text to out without building the others.
void AppendResultText(std::string& out, const TCycleResult& result, TResultField field,
                      std::string_view decimalSeparator);

// "1872000" -> "1,872,000". Knows nothing of signs: meant for digit strings only.
std::string GroupThousands(std::string_view digits);

// The exact value of the float rounded to five decimals, halves away from zero:
// at least one integer digit, no grouping.
std::string FormatPercent(float value, std::string_view decimalSeparator);

} // namespace vuzovazu
