#include "cli/batch/DateAnswer.h"

#include "cli/batch/PlainDateReader.h"
#include "cycle/Cycle.h"

#include <cstring>

namespace vuzovazu {

char* WriteDateAnswer(char* p, const TCycleResult& result, std::string_view decimalSeparator) {
    return WriteDateAnswer(p, result, LineDigitsOf(result, decimalSeparator), decimalSeparator);
}

char* WriteDateAnswer(char* p, const TCycleResult& result, const TLineDigits& digits,
                      std::string_view decimalSeparator) {
    p = WriteResultLine(p, result, digits, decimalSeparator, '\t');
    *p++ = '\n';
    return p;
}

[[gnu::noinline]] char* AnswerRefusedDateLine(char* p, std::string_view line,
                                              std::string_view decimalSeparator,
                                              std::string& error) {
    return AnswerDateWords(p, line, decimalSeparator, error);
}

bool ReadPlainDateAnywhere(std::string_view line, TCycleInput& input) {
    // The plain reader reads the first sixteen bytes and eight from the start of each number
    // and of the era, which it reads only where they start within the first seventeen bytes:
    // a line this long is never read past its end.
    constexpr std::size_t neverReadPast = 16 + 8;
    if (line.size() >= neverReadPast)
        return ReadPlainDate(line, input);
    char copy[neverReadPast + LineReadAhead] = {};
    if (!line.empty())
        std::memcpy(copy, line.data(), line.size());
    return ReadPlainDate(std::string_view(copy, line.size()), input);
}

char* AnswerDateLine(char* p, std::string_view line, std::string_view decimalSeparator,
                     std::string& error) {
    TCycleInput input;
    if (ReadPlainDateAnywhere(line, input)) {
        error.clear();
        return WriteDateAnswer(p, CalculateCycle(input), decimalSeparator);
    }
    return AnswerRefusedDateLine(p, line, decimalSeparator, error);
}

bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error) {
    const std::size_t at = out.size();
    out.resize(at + AnswerRoom + 2 * decimalSeparator.size());
    char* const end = AnswerDateLine(out.data() + at, line, decimalSeparator, error);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return error.empty();
}

} // namespace vuzovazu
