#include "ShapedAnswer.h"

#include "DateAnswer.h"
#include "FastCycle.h"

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
    shape.Row = options.Format == TFormat::Json ? JsonRowSyntax(options.CalendarRound)
                                                : CsvRowSyntax(options.CalendarRound);
    shape.Room.resize(ShapedAnswerRoom(shape));
    return shape;
}

std::size_t ShapedAnswerRoom(const TAnswerShape& shape) {
    // A json row is some 300 bytes; a tsv group AnswerRoom and its separators; the Calendar
    // Round fields two short texts.
    constexpr std::size_t rowRoom = 384;
    return shape.Correlations.size() * (rowRoom + 2 * shape.DecimalSeparator.size()) + 2 * 64 +
           ResultWriteSlack;
}

char* WriteShapedAnswer(char* p, const TCycleInput& date, const TAnswerShape& shape) {
    TCycleResult r;
    for (std::size_t i = 0; i < shape.Correlations.size(); ++i) {
        r = fast::CalculateCycle(date, shape.Correlations[i]);
        if (shape.Format == TFormat::Tsv) {
            if (i > 0)
                *p++ = '\t';
            p = WriteResultLine(p, r, shape.DecimalSeparator, '\t');
        } else if ((p = WriteRawRow(p, r, shape.CorrelationNumbers[i], shape.Row)) == nullptr) {
            return nullptr;
        }
    }
    if (shape.Format == TFormat::Tsv) {
        if (shape.CalendarRound)
            p = WriteCalendarRoundFields(p, r);
        *p++ = '\n';
    }
    return p;
}

bool AppendShapedDateAnswer(std::string& out, std::string_view line, TAnswerShape& shape) {
    TCycleInput input;
    if (!ReadPlainDateAnywhere(line, input))
        return false;
    char* const start = shape.Room.data();
    char* const end = WriteShapedAnswer(start, input, shape);
    if (end == nullptr)
        return false;
    out.append(start, end);
    return true;
}

} // namespace vuzovazu
