#include "BatchLine.h"

#include "IntegerText.h"
#include "ResultTexts.h"

#include <array>

namespace vuzovazu {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits on blanks into at most N words; N one more than wanted tells "too many" from "enough".
template <std::size_t N>
std::size_t SplitWords(std::string_view line, std::array<std::string_view, N>& words) {
    std::size_t count = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (count < N) {
        while (p != end && IsBlank(*p))
            ++p;
        if (p == end)
            break;
        const char* const start = p;
        while (p != end && !IsBlank(*p))
            ++p;
        words[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    return count;
}

} // namespace

std::optional<TEra> ParseEra(std::string_view text) noexcept {
    if (EqualsIgnoringCase(text, "A.D.") || EqualsIgnoringCase(text, "AD"))
        return erAD;
    if (EqualsIgnoringCase(text, "B.C.") || EqualsIgnoringCase(text, "BC"))
        return erBC;
    return std::nullopt;
}

void AppendBatchAnswer(std::string& out, const TCycleInput& input,
                       std::string_view decimalSeparator) {
    const TCycleResult result = CalculateCycle(input);
    for (std::size_t f = 0; f < ResultFieldCount; ++f) {
        if (f > 0)
            out += '\t';
        AppendResultText(out, result, static_cast<TResultField>(f), decimalSeparator);
    }
    out += '\n';
}

bool ParseDateWords(std::span<const std::string_view> words, TCycleInput& input,
                    std::string& error) {
    std::int32_t* numbers[] = {&input.Month, &input.Day, &input.Year};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = TryStrToInt(words[i]);
        if (!value) {
            error = InvalidIntegerMessage(words[i]);
            return false;
        }
        *numbers[i] = *value;
    }
    if (words.size() < 4)
        return true;
    const auto era = ParseEra(words[3]);
    if (!era) {
        error.assign(1, '\'').append(words[3]).append("' is not an era (A.D., AD, B.C. or BC)");
        return false;
    }
    input.Era = *era;
    return true;
}

bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error) {
    if (!line.empty() && line.back() == '\r') // files written on Windows
        line.remove_suffix(1);

    std::array<std::string_view, 5> words;
    const std::size_t count = SplitWords(line, words);
    const auto fail = [&](std::string reason) {
        out.append(ResultFieldCount - 1, '\t');
        out += '\n';
        error = std::move(reason);
        return false;
    };
    if (count != 4)
        return fail(count < 4 ? "expected MONTH DAY YEAR ERA, found " + std::to_string(count) +
                                    " field" + (count == 1 ? "" : "s")
                              : "expected MONTH DAY YEAR ERA, found more than 4 fields");

    TCycleInput input;
    if (!ParseDateWords(std::span(words).first(4), input, error))
        return fail(std::move(error));
    AppendBatchAnswer(out, input, decimalSeparator);
    return true;
}

} // namespace vuzovazu
