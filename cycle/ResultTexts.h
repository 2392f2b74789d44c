#pragma once

// The seven texts the calculator shows for a TCycleResult, as TextWriter.h writes them. Kin
// counts are grouped by commas; per cent values
// print with five decimals and the caller's decimal separator, so nothing here depends on the
// C locale of the process.

#include "cycle/Cycle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vuzovazu {

struct TResultTexts {
    std::string GreatCycle;       // "13.0.0.0.0", or a range message
    std::string ElapsedKin;       // "1,872,000"
    std::string ElapsedPercent;   // "100.00000%"
    std::string RemainingKin;     // "0"
    std::string RemainingPercent; // "0.00000%"
    std::string Harmonic;         // "(1/1) 1,872,000", "none" or "Start of Cycle"
    std::string Tzolkin;          // "13  Ahau  (Light, Lord)"
};

enum TResultField : std::uint8_t {
    rfGreatCycle,
    rfElapsedKin,
    rfElapsedPercent,
    rfRemainingKin,
    rfRemainingPercent,
    rfHarmonic,
    rfTzolkin
};

struct TResultFieldInfo {
    TResultField Field;
    // What the field is called where it is shown; empty for a per cent, which stands beside
    // (in the window) or under (in the command-line tool) its kin count.
    std::string_view Caption;
    std::string TResultTexts::*Text;
};

// The seven fields in the order every listing of them uses: the command-line tool's lines,
// the batch tool's columns, the window's rows.
inline constexpr std::array<TResultFieldInfo, 7> ResultFields{{
    {rfGreatCycle, "Great Cycle:", &TResultTexts::GreatCycle},
    {rfElapsedKin, "Elapsed Kin:", &TResultTexts::ElapsedKin},
    {rfElapsedPercent, "", &TResultTexts::ElapsedPercent},
    {rfRemainingKin, "Remaining Kin:", &TResultTexts::RemainingKin},
    {rfRemainingPercent, "", &TResultTexts::RemainingPercent},
    {rfHarmonic, "Cycle Harmonic:", &TResultTexts::Harmonic},
    {rfTzolkin, "Tzolkin Day:", &TResultTexts::Tzolkin},
}};
inline constexpr std::size_t ResultFieldCount = ResultFields.size();

inline constexpr std::string_view BeforeStartText = " <  0.0.0.0.0";
inline constexpr std::string_view AfterEndText = " >  13.0.0.0.0";

// Outside the cycle only GreatCycle is filled, with the range message.
TResultTexts FormatResults(const TCycleResult& result, std::string_view decimalSeparator = ".");

inline std::string& FieldText(TResultTexts& texts, TResultField field) {
    return texts.*ResultFields[field].Text;
}
inline const std::string& FieldText(const TResultTexts& texts, TResultField field) {
    return texts.*ResultFields[field].Text;
}

// The Tzolkin day: its number, two blanks, its name from DayName ("13  Ahau  (Light, Lord)").
// A name index outside [0, 19] is taken modulo the twenty names.
std::string TzolkinText(std::int32_t number, std::int32_t dayNameIndex);

// "1872000" -> "1,872,000". Knows nothing of signs: meant for digit strings only.
std::string GroupThousands(std::string_view digits);

// The exact value of the float rounded to five decimals, halves away from zero:
// at least one integer digit, no grouping.
std::string FormatPercent(float value, std::string_view decimalSeparator);

} // namespace vuzovazu
