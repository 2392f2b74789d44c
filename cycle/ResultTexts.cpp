#include "cycle/ResultTexts.h"

#include "cycle/FloorDivision.h"
#include "cycle/TextWriter.h"

#include <charconv>
#include <cmath>

namespace vuzovazu {

TResultTexts FormatResults(const TCycleResult& r, std::string_view decimalSeparator) {
    TResultTexts texts;
    const TLineDigits digits = LineDigitsOf(r, decimalSeparator);
    std::string room(MaxResultTextLength + decimalSeparator.size() + ResultWriteSlack, '\0');
    for (const TResultFieldInfo& field : ResultFields) {
        char* const start = room.data();
        (texts.*field.Text)
            .assign(start, WriteResultText(start, r, digits, decimalSeparator, field.Field));
    }
    return texts;
}

std::string TzolkinText(std::int32_t number, std::int32_t dayNameIndex) {
    const auto name = static_cast<std::size_t>(FloorMod(dayNameIndex, DayName.size()));
    return std::to_string(number) + "  " + std::string(DayName[name]);
}

std::string GroupThousands(std::string_view digits) {
    // A comma before every digit that has a multiple of three digits after it.
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t after = digits.size() - i;
        if (i > 0 && after % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FormatPercent(float value, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // The value in units of 10^-5: a float's 24 significant bits times 10^5 (17 bits) fit a
    // double's 53, so the product is exact and std::round, which takes halves away from zero,
    // is the one rounding.
    const double units = std::round(std::fabs(static_cast<double>(value)) * 100'000.0);
    char buffer[64]; // a float is below 3.5e38: at most 44 digits
    const auto converted =
        std::to_chars(buffer, buffer + sizeof buffer, units, std::chars_format::fixed, 0);
    std::string digits(buffer, converted.ptr);
    if (digits.size() < 6)
        digits.insert(0, 6 - digits.size(), '0'); // at least one integer digit
    const std::size_t whole = digits.size() - 5;
    std::string text = value < 0 && units != 0 ? "-" : "";
    text.append(digits, 0, whole).append(decimalSeparator).append(digits, whole);
    return text;
}

} // namespace vuzovazu
