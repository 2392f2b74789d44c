#include "cycle/Gregorian.h"

#include "cycle/FloorDivision.h"

#include <array>
#include <cstdint>

namespace vuzovazu {

namespace {

// The month term of the day number, (367 (month - 2 - 12 a)) / 12, for months 1 to 12.
constexpr std::array<std::int32_t, 12> MonthDays = [] {
    std::array<std::int32_t, 12> days{};
    for (std::int32_t month = 1; month <= 12; ++month) {
        const std::int32_t a = (month - 14) / 12;
        days[std::size_t(month - 1)] = (367 * (month - 2 - 12 * a)) / 12;
    }
    return days;
}();

// Day numbers count from a 1 March here, so that the leap day is the last day of its year and
// every month length but February's repeats in a fixed 153-day pattern of five months.
constexpr std::int64_t March1OfYear0 = 1'721'120; // Julian Day Number of 1 March, year 0
constexpr std::int64_t DaysIn400Years = 146'097;
static_assert(DaysIn400Years ==
              400 * 365 + 100 - 4 + 1); // leap days: every 4th, not every 100th, every 400th

} // namespace

namespace {

// The date of the day dayOfEra of a 400-year era that begins on a 1 March, its year counted
// from the era's first: the same steps for signed or unsigned numbers.
template <typename T> TCivilDate DateInEra(T dayOfEra) noexcept {
    // Take out the leap days before dayOfEra: one per 4 years (1460 days), back one per 100
    // years (36524 days), and the one that ends the 400 years.
    const T yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;      // [0, 399]
    const T dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100); // [0, 365]
    const T monthFromMarch = (5 * dayOfYear + 2) / 153;                                 // [0, 11]
    TCivilDate date;
    date.Day = static_cast<std::int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.Month =
        static_cast<std::int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February belong to the year that began the March before.
    date.Year = std::int64_t(yearOfEra) + (date.Month <= 2 ? 1 : 0);
    return date;
}

} // namespace

TCivilDate GregorianDate(std::int64_t dayNumber) noexcept {
    const std::int64_t days = dayNumber - March1OfYear0;
    // From 1 March of 4801 B.C. (twelve eras before year 0) to some eleven million years on,
    // the count moved by those eras is positive and fits 32 bits: divisions of unsigned
    // 32-bit numbers, which compile to short multiplications.
    constexpr std::int64_t erasBefore = 12;
    const std::int64_t moved = days + erasBefore * DaysIn400Years;
    if (moved >= 0 && moved <= std::int64_t{UINT32_MAX}) {
        const auto count = static_cast<std::uint32_t>(moved);
        const std::uint32_t era = count / DaysIn400Years;
        TCivilDate date = DateInEra<std::uint32_t>(count - era * DaysIn400Years);
        date.Year += (std::int64_t{era} - erasBefore) * 400;
        return date;
    }
    const std::int64_t era = FloorDiv(days, DaysIn400Years); // before year 0 too
    TCivilDate date = DateInEra<std::int64_t>(days - era * DaysIn400Years);
    date.Year += era * 400;
    return date;
}

std::int64_t GregorianDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
    // The formula of Fliegel and Van Flandern, which counts from March of 4801 B.C.
    // January and February count with the year before.
    const auto monthIndex = static_cast<std::uint64_t>(month - 1);
    if (monthIndex < 12) {
        const std::int64_t shifted = year + 4800 - std::int64_t{monthIndex < 2};
        if (shifted >= 0) {
            // From March of 4801 B.C. on, every date of history: no quotient is of a
            // negative number, so unsigned divisions and the month table give the same.
            const auto y = static_cast<std::uint64_t>(shifted);
            return static_cast<std::int64_t>(1461 * y / 4 - 3 * ((y + 100) / 100) / 4) +
                   MonthDays[monthIndex] + day - 32075;
        }
        // Before then the divisions of years are floor divisions, so that the count is the
        // proleptic Gregorian one there too.
        const std::int64_t years = FloorDiv(1461 * shifted, 4); // days of whole years
        // Leap days not taken: three in every four hundred years.
        const std::int64_t centuries = FloorDiv(3 * FloorDiv(shifted + 100, 100), 4);
        return years + MonthDays[monthIndex] - centuries + day - 32075;
    }
    // A month outside 1 to 12 is read as the calculator has always read it, with every
    // division truncated toward zero: that reading is part of its answers.
    const std::int64_t a = (month - 14) / 12; // -1 for January and February, 0 for March on
    const std::int64_t months = (367 * (month - 2 - 12 * a)) / 12; // days since 1 March
    const std::int64_t years = (1461 * (year + 4800 + a)) / 4;
    const std::int64_t centuries = (3 * ((year + 4900 + a) / 100)) / 4;
    return years + months - centuries + day - 32075;
}

} // namespace vuzovazu
