/*
 * Answers a plain date line under one or more correlations, using a shape worked out beforehand
 * from the options. An answer goes through three steps in a fixed order: the results, the digits
 * of their numbers, then the bytes, each step reading what the last one left in the parts. The
 * bytes go first into a buffer sized from the shape, and the caller's string grows only once the
 * whole answer is written. A false or a nullptr hands the line over to the plain answers.
 */
#include "cli/batch/ShapedAnswer.h"

#include "cli/batch/DateAnswer.h"
#include "cycle/Cycle.h"

namespace vuzovazu {

TAnswerShape ShapeOf(const TAnswerOptions& options) {
    TAnswerShape shape;
    shape.Format = options.Format;
    for (const TNamedCorrelation& c : options.Correlations) {
        shape.Correlations.push_back(c.Correlation);
        shape.CorrelationNumbers.push_back(std::to_string(c.Correlation.StartDay));
    }
    shape.CalendarRound = options.CalendarRound;
    shape.DecimalSeparator = options.DecimalSeparator;
    // Tsv gets the csv syntax too, but WriteShapedAnswer does not use Row for that format.
    shape.Row = options.Format == TFormat::Json ? JsonRowSyntax(options.CalendarRound)
                                                : CsvRowSyntax(options.CalendarRound);
    // Stays last: the room depends on the number of correlations and the length of the separator,
    // both set above. Lengthening either afterwards would leave the buffer short.
    shape.Room.resize(ShapedAnswerRoom(shape));
    return shape;
}

std::size_t ShapedAnswerRoom(const TAnswerShape& shape) {
    // A json row is some 300 bytes; a tsv group AnswerRoom and its separators; the Calendar
    // Round fields two short texts.
    constexpr std::size_t rowRoom = 384;
    // Two correlations and a one-byte separator give 2 * (384 + 2) + 128 + 32 = 932 bytes. The
    // slack is counted once, since each write starts where the one before ended.
    return shape.Correlations.size() * (rowRoom + 2 * shape.DecimalSeparator.size()) + 2 * 64 +
           ResultWriteSlack;
}

void CalculateShapedParts(TShapedPart* parts, const TCycleInput& date, const TAnswerShape& shape) {
    // Each result made where it is kept, not copied there (see TDateBlock::Answer).
    for (std::size_t i = 0; i < shape.Correlations.size(); ++i)
        ::new (static_cast<void*>(&parts[i].Result))
            TCycleResult(CalculateCycle(date, shape.Correlations[i]));
}

void MakeShapedDigits(TShapedPart* parts, const TAnswerShape& shape) {
    // The raw formats always write a full stop.
    const std::string_view separator =
        shape.Format == TFormat::Tsv ? std::string_view(shape.DecimalSeparator) : ".";
    // The digits must be made with the separator the writer will use, because LineDigitsOf also
    // decides by it whether a line can be written.
    for (std::size_t i = 0; i < shape.Correlations.size(); ++i)
        ::new (static_cast<void*>(&parts[i].Digits))
            TLineDigits(LineDigitsOf(parts[i].Result, separator));
}

char* WriteShapedAnswer(char* p, const TShapedPart* parts, const TAnswerShape& shape) {
    const std::size_t count = shape.Correlations.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TShapedPart& part = parts[i];
        if (shape.Format == TFormat::Tsv) {
            if (i > 0)
                *p++ = '\t';
            p = WriteResultLine(p, part.Result, part.Digits, shape.DecimalSeparator, '\t');
        } else if ((p = WriteRawRow(p, part.Result, part.Digits, shape.CorrelationNumbers[i],
                                    shape.Row)) == nullptr) {
            // Rows of earlier correlations may already stand in the buffer. They are dropped
            // because the caller appends nothing on nullptr.
            return nullptr;
        }
    }
    if (shape.Format == TFormat::Tsv) {
        // Written once for the whole line, whatever the number of correlations. Taking the last
        // part needs at least one correlation in the shape.
        if (shape.CalendarRound)
            p = WriteCalendarRoundFields(p, parts[count - 1].Result);
        *p++ = '\n';
    }
    return p;
}

bool AppendShapedDateAnswer(std::string& out, std::string_view line, TAnswerShape& shape) {
    TCycleInput input;
    if (!ReadPlainDateAnywhere(line, input))
        return false;
    // Parts and Room belong to the shape and are used again for the next line, so two threads must
    // not share one shape.
    shape.Parts.resize(shape.Correlations.size());
    CalculateShapedParts(shape.Parts.data(), input, shape);
    MakeShapedDigits(shape.Parts.data(), shape);
    char* const start = shape.Room.data();
    char* const end = WriteShapedAnswer(start, shape.Parts.data(), shape);
    if (end == nullptr)
        return false;
    out.append(start, end);
    return true;
}

} // namespace vuzovazu
