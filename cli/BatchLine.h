#pragma once

// One line of the batch formats, in and out. Every input line gives exactly one output line,
// so output line N always answers input line N:
// - dates: "MONTH DAY YEAR [ERA]", blank-separated, in; the seven result texts joined by
//   tabs, out. A line that cannot be read gives seven empty fields.
// - Long Counts: "BAKTUN.KATUN.TUN.UINAL.KIN" in; "MONTH DAY YEAR ERA" out. A line that
//   cannot be read gives an empty line.
// A blank line is answered with the empty answer and is no error.

#include "Cycle.h"
#include "LongCount.h"
#include "ResultTexts.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuzovazu {

// "A.D.", "AD", "B.C." or "BC", in any case.
std::optional<TEra> ParseEra(std::string_view text) noexcept;

// Reads MONTH DAY YEAR and, when there is a fourth word, ERA (A.D. when absent). Sets error
// and returns false when a number is not an integer or the era is unknown.
bool ParseDateWords(std::span<const std::string_view> words, TCycleInput& input,
                    std::string& error);

// "12.19.8.4.2": five decimal digits of the Long Count in their ranges, at most 13.0.0.0.0.
// Sets error, naming the bad digit, and returns nothing otherwise.
std::optional<TLongCount> ParseLongCount(std::string_view text, std::string& error);

// "3 21 2000 A.D."
std::string DateText(const TCycleInput& date);

// Room an answer line needs at most, besides twice the decimal separator: the longest texts
// CalculateCycle can lead to are "12.19.19.17.19", "1,872,000", "100.00000%",
// "(127/128) 14,625" and "13  Akbal (Night, House)", 99 bytes with tabs and newline, and the
// writers may store ResultWriteSlack bytes past the end.
inline constexpr std::size_t MaxAnswerLength = 160;
static_assert(MaxAnswerLength >= 99 + ResultWriteSlack);

// Write the answer to one input line at p and return its end. On a line that cannot be read
// they write the empty answer and set error to the reason; otherwise error is left empty.
char* AnswerDateLine(char* p, std::string_view line, std::string_view decimalSeparator,
                     std::string& error);
char* AnswerLongCountLine(char* p, std::string_view line, std::string& error);

// Bytes past the end of a line that AnswerDateLineInPlace may read: the start of the line is
// read sixteen bytes at once and its numbers a word at a time, without minding where the line
// ends. What the bytes hold never changes the answer.
inline constexpr std::size_t LineReadAhead = 8;

// The batch tool's hot path: "MONTH DAY YEAR A.D." (or "B.C."), with numbers of one to eight
// digits, one blank between fields, the three numbers and their blanks within the first
// sixteen bytes, and nothing else but a carriage return at the end; false for every other
// line, which the general way of AnswerDateLine reads to the same answer. The line must be
// followed by LineReadAhead readable bytes.
bool ReadPlainDate(std::string_view line, TCycleInput& input);

// The answer to a date: the seven texts joined by tabs, and the newline; the second with the
// digits made ahead by LineDigitsOf.
char* WriteDateAnswer(char* p, const TCycleResult& result, std::string_view decimalSeparator);
char* WriteDateAnswer(char* p, const TCycleResult& result, const TLineDigits& digits,
                      std::string_view decimalSeparator);

// AnswerDateLine for a line followed by LineReadAhead readable bytes, as the lines in the
// batch reader's buffer are; AnswerDateLine itself copies a short line first.
char* AnswerDateLineInPlace(char* p, std::string_view line, std::string_view decimalSeparator,
                            std::string& error);

// The general way behind both, which reads any line: split into words, each read on its own.
char* AnswerDateLineByWords(char* p, std::string_view line, std::string_view decimalSeparator,
                            std::string& error);

// AnswerDateLine appended to a string; true when the line was read.
bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error);

} // namespace vuzovazu
