#pragma once

// The batch engine's answers to single lines, in the options of the run: a date line the plain
// reader takes goes to the rows and the writers (AnswerRows.h) straight away; every other
// line is read the general way (DateWords.h), which names what is wrong, and answered by the
// same writers, or by the empty answer of its format.

#include "cli/AnswerRows.h"
#include "cli/Answers.h"
#include "cycle/Cycle.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vuzovazu {

// What a batch run answers with: its options, made ready once.
struct TBatchAnswers {
    TBatchAnswers(const TAnswerOptions& options, bool longCounts);

    TAnswerOptions Options;
    TAnswerShape Shape;
    bool LongCounts = false;

    // Room the answer to one line needs at most.
    std::size_t Room() const { return AnswerRoom(Shape); }

    // The answer to any line, read the general way; error set to the reason, and the empty
    // answer appended, when the line cannot be read; error empty otherwise.
    void AppendGeneral(std::string& out, std::string_view line, std::string& error) const;

    // The answer to a line too long to be read: the empty answer of the format, carrying error.
    void AppendTooLong(std::string& out, std::string_view error) const;

    // The answer to any line, by the plain reader where it takes the line.
    void Append(std::string& out, std::string_view line, std::string& error) const;
};

// ReadPlainDate for any line: a short one is copied first, so that nothing past its end is
// read.
bool ReadPlainDateAnywhere(std::string_view line, TCycleInput& input);

// The answer to one date line in the default tsv answer with the given decimal separator, as
// a batch run gives it; true when the line was read.
bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error);

} // namespace vuzovazu
