#pragma once

// The batch engine's answers in the formats and with the options beyond the default line:
// several correlations side by side, the Calendar Round, csv and json. A date line the plain
// reader takes is answered here, every other line by the plain answers (Answers.h), which
// give the same bytes (a test holds the two together for every day of the cycle).

#include "cli/Answers.h"
#include "cli/batch/LineWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace vuzovazu {

// A date's result under one correlation, and the digits of its numbers, made ahead of
// writing them (see TLineDigits).
struct TShapedPart {
    TCycleResult Result;
    TLineDigits Digits;
};

struct TAnswerShape {
    TFormat Format = TFormat::Tsv; // tsv, csv or json
    std::vector<TCorrelation> Correlations;
    std::vector<std::string> CorrelationNumbers; // the day number of each, as text
    bool CalendarRound = false;
    std::string DecimalSeparator;
    TRowSyntax Row;
    std::vector<char> Room;         // where an answer is written before it is appended
    std::vector<TShapedPart> Parts; // a date's parts, before they are written
};

// For options of the tsv, csv or json format.
TAnswerShape ShapeOf(const TAnswerOptions& options);

// Room one answer needs at most.
std::size_t ShapedAnswerRoom(const TAnswerShape& shape);

// The first step for a date: its result under each correlation, into parts[0] onwards.
void CalculateShapedParts(TShapedPart* parts, const TCycleInput& date, const TAnswerShape& shape);

// The second: the digits of each part's numbers.
void MakeShapedDigits(TShapedPart* parts, const TAnswerShape& shape);

// The last: writes the answer from its parts and returns its end, or nullptr for a date whose
// result the writers do not take, which the plain answers write instead.
char* WriteShapedAnswer(char* p, const TShapedPart* parts, const TAnswerShape& shape);

// Appends the answer to a date line and returns true, or returns false with nothing appended
// for a line the plain answers must take.
bool AppendShapedDateAnswer(std::string& out, std::string_view line, TAnswerShape& shape);

} // namespace vuzovazu
