#pragma once

// The batch engine's answer to one date line: the plain reader, the fast calculation and the
// line writer where the line allows, and the general way (DateWords.h) for every other line,
// which gives the same answer and names what is wrong.

#include "cli/DateWords.h"
#include "cli/batch/LineWriter.h"
#include "cycle/Cycle.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vuzovazu {

// Room one answer needs at most, besides twice the decimal separator.
inline constexpr std::size_t AnswerRoom = MaxAnswerLength + ResultWriteSlack;

// The seven texts joined by tabs, and the newline; the second with the digits made ahead by
// LineDigitsOf.
char* WriteDateAnswer(char* p, const TCycleResult& result, std::string_view decimalSeparator);
char* WriteDateAnswer(char* p, const TCycleResult& result, const TLineDigits& digits,
                      std::string_view decimalSeparator);

// Writes the answer to any date line at p and returns its end; on a line that cannot be read
// it writes the empty answer and sets error to the reason, otherwise error is left empty.
char* AnswerDateLine(char* p, std::string_view line, std::string_view decimalSeparator,
                     std::string& error);

// ReadPlainDate for any line: a short one is copied first, so that nothing past its end is
// read.
bool ReadPlainDateAnywhere(std::string_view line, TCycleInput& input);

// AnswerDateWords, never inline: lines the plain reader refused are few, and the block's
// loop, which takes in everything else it calls, stays small without them.
char* AnswerRefusedDateLine(char* p, std::string_view line, std::string_view decimalSeparator,
                            std::string& error);

// AnswerDateLine appended to a string; true when the line was read.
bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error);

} // namespace vuzovazu
