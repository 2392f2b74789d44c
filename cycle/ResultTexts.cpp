#include "ResultTexts.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vuzovazu {

namespace {

void AppendGrouped(std::string& out, std::string_view digits) {
    // A leading group of 1 to 3 characters, then ", ddd" groups; written into the string's
    // own storage in one resize, since this runs for millions of lines in batch mode.
    const std::size_t n = digits.size();
    if (n == 0)
        return;
    std::size_t lead = n % 3 == 0 ? 3 : n % 3;
    const std::size_t at = out.size();
    out.resize(at + n + (n - 1) / 3);
    char* p = out.data() + at;
    const char* d = digits.data();
    for (std::size_t taken = 0; taken < n; taken += lead, lead = 3) {
        if (taken > 0)
            *p++ = ',';
        for (std::size_t k = 0; k < lead; ++k)
            *p++ = d[taken + k];
    }
}

template <typename Int> std::string_view ToDigits(char (&buffer)[24], Int value) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec; // 24 characters hold any 64-bit integer
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

template <typename Int> void AppendDecimal(std::string& out, Int value) {
    char buffer[24];
    out += ToDigits(buffer, value);
}

template <typename Int> void AppendGroupedDecimal(std::string& out, Int value) {
    char buffer[24];
    AppendGrouped(out, ToDigits(buffer, value));
}

void AppendPercent(std::string& out, float value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    // 24 bits of float times 10^5 (17 bits) fit in a double's 53: the product is exact, so
    // the single rounding below is the rounding of the float's exact value.
    const double scaled = std::round(static_cast<double>(value) * 100000.0);
    const double magnitude = std::fabs(scaled);
    char buffer[64];
    std::to_chars_result converted;
    if (magnitude < 9.0e18) // every per cent the calculation gives: integer digits are faster
        converted =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(magnitude));
    else // a float is below 3.5e38, so at most 44 digits
        converted =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0);
    std::string_view digits(buffer, static_cast<std::size_t>(converted.ptr - buffer));

    if (scaled < 0)
        out += '-';
    constexpr std::size_t decimals = 5;
    if (digits.size() <= decimals) {
        out += '0';
        out += decimalSeparator;
        out.append(decimals - digits.size(), '0');
        out += digits;
    } else {
        out += digits.substr(0, digits.size() - decimals);
        out += decimalSeparator;
        out += digits.substr(digits.size() - decimals);
    }
}

void AppendLongCount(std::string& out, const TCycleResult& r) {
    const std::int32_t digits[] = {r.Baktun, r.Katun, r.Tun, r.Uinal, r.Kin};
    for (std::size_t i = 0; i < std::size(digits); ++i) {
        if (i > 0)
            out += '.';
        AppendDecimal(out, digits[i]);
    }
}

void AppendHarmonic(std::string& out, const TCycleResult& r) {
    if (r.Elapsed == 0) {
        out += "Start of Cycle";
    } else if (r.HarmonicDivisor == 0) {
        out += "none";
    } else {
        out += '(';
        AppendDecimal(out, r.HarmonicCount);
        out += '/';
        AppendDecimal(out, r.HarmonicParts);
        out += ") ";
        AppendGroupedDecimal(out, r.HarmonicDivisor);
    }
}

} // namespace

void AppendResultText(std::string& out, const TCycleResult& r, TResultField field,
                      std::string_view decimalSeparator) {
    if (r.Range != crInCycle) {
        if (field == rfGreatCycle)
            out += r.Range == crBeforeStart ? BeforeStartText : AfterEndText;
        return;
    }
    switch (field) {
    case rfGreatCycle:
        AppendLongCount(out, r);
        break;
    case rfElapsedKin:
        AppendGroupedDecimal(out, r.Elapsed);
        break;
    case rfElapsedPercent:
        AppendPercent(out, r.ElapsedPercent, decimalSeparator);
        out += '%';
        break;
    case rfRemainingKin:
        AppendGroupedDecimal(out, r.Remaining);
        break;
    case rfRemainingPercent:
        AppendPercent(out, r.RemainingPercent, decimalSeparator);
        out += '%';
        break;
    case rfHarmonic:
        AppendHarmonic(out, r);
        break;
    case rfTzolkin:
        AppendDecimal(out, r.TzolkinNumber);
        out += "  ";
        out += DayName[static_cast<std::size_t>(r.DayNameIndex)];
        break;
    }
}

std::string& FieldText(TResultTexts& texts, TResultField field) {
    switch (field) {
    case rfGreatCycle:
        return texts.GreatCycle;
    case rfElapsedKin:
        return texts.ElapsedKin;
    case rfElapsedPercent:
        return texts.ElapsedPercent;
    case rfRemainingKin:
        return texts.RemainingKin;
    case rfRemainingPercent:
        return texts.RemainingPercent;
    case rfHarmonic:
        return texts.Harmonic;
    case rfTzolkin:
        break;
    }
    return texts.Tzolkin;
}

const std::string& FieldText(const TResultTexts& texts, TResultField field) {
    return FieldText(const_cast<TResultTexts&>(texts), field);
}

TResultTexts FormatResults(const TCycleResult& result, std::string_view decimalSeparator) {
    TResultTexts texts;
    for (std::size_t f = 0; f < ResultFieldCount; ++f) {
        const auto field = static_cast<TResultField>(f);
        AppendResultText(FieldText(texts, field), result, field, decimalSeparator);
    }
    return texts;
}

std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    AppendGrouped(out, digits);
    return out;
}

std::string FormatPercent(float value, std::string_view decimalSeparator) {
    std::string out;
    AppendPercent(out, value, decimalSeparator);
    return out;
}

} // namespace vuzovazu
