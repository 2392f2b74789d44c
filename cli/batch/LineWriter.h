#pragma once

// The batch engine's writer of a result line: the seven texts of FormatResults joined by one
// character, written straight into the output buffer. Its only reference is the plain
// formatter, with which it shares no code: tests hold the two together for every day of the
// cycle, and the batch fuzzer for any line.

#include "cycle/Cycle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vuzovazu {

// The writer may store up to this many bytes past the end it returns: copies of a fixed size
// are what keeps it free of branches on the lengths of numbers and names.
inline constexpr std::size_t ResultWriteSlack = 32;

// The decimal digits of a line's four long numbers (both kin counts, both per cents), made
// ahead of writing it. They are the longest dependency chain of a line, and where the next
// text starts depends on them; made for many lines before any is written, they are ready when
// needed.
struct TLineDigits {
    std::array<std::uint64_t, 4> digits{};
    bool made = false; // false for a line the plain formatter writes
};

// The digits, when the line can be written here: a result inside the cycle with every number
// in the ranges a calculation gives, and a one-byte decimal separator.
TLineDigits LineDigitsOf(const TCycleResult& result, std::string_view decimalSeparator);

// The seven texts joined by `between`, with the digits LineDigitsOf made for the same result
// and separator. p needs room for MaxAnswerLength, twice the separator and ResultWriteSlack.
char* WriteResultLine(char* p, const TCycleResult& result, const TLineDigits& digits,
                      std::string_view decimalSeparator, char between);

inline char* WriteResultLine(char* p, const TCycleResult& result, std::string_view decimalSeparator,
                             char between) {
    return WriteResultLine(p, result, LineDigitsOf(result, decimalSeparator), decimalSeparator,
                           between);
}

// The rows of the csv and json formats: before each column's value its text (a separator, or
// a key), texts between quotes, and the null of the format where a value does not exist.
struct TRowSyntax {
    // A short text padded to 32 bytes with its length in the last: written in one fixed-size
    // copy, where a library copy of a few bytes would cost more in its call than in copying.
    struct TPiece {
        std::array<char, 31> Text{};
        std::uint8_t Length = 0;
    };
    std::array<TPiece, 11> Before{}; // in the order of RawColumnKeys
    TPiece Quote, Null, End;
    bool Haab = false; // the haab column is written
};
static_assert(sizeof(TRowSyntax::TPiece) <= ResultWriteSlack);
TRowSyntax CsvRowSyntax(bool haab);
TRowSyntax JsonRowSyntax(bool haab);

// One row for a calculated result under the correlation whose day number is correlation;
// nullptr, with nothing written, for a result whose numbers lie outside what the writer
// takes, which the plain answers write instead.
// digits are those LineDigitsOf made for the result with a full stop.
char* WriteRawRow(char* p, const TCycleResult& result, const TLineDigits& digits,
                  std::string_view correlation, const TRowSyntax& syntax);

// The two Calendar Round fields of the tsv format, each after a tab: "\t3 Kankin\t4 Ahau 3 Kankin".
char* WriteCalendarRoundFields(char* p, const TCycleResult& result);

} // namespace vuzovazu
