#include "cycle/Julian.h"

#include "cycle/FloorDivision.h"

namespace vuzovazu {

namespace {

// Years count from 1 March here, so that the leap day ends its year and the months from March
// repeat in a 153-day pattern of five. Day number 1,721,118 is 1 March of year 0.
constexpr std::int64_t March1OfYear0 = 1'721'118;
constexpr std::int64_t DaysIn4Years = 4 * 365 + 1;

} // namespace

std::int64_t JulianCalendarDayNumber(std::int64_t year, std::int64_t month,
                                     std::int64_t day) noexcept {
    const std::int64_t monthsFromMarch = FloorMod(month - 3, 12); // [0, 11]
    const std::int64_t yearFromMarch = year + FloorDiv(month - 3, 12);
    return March1OfYear0 + 365 * yearFromMarch + FloorDiv(yearFromMarch, 4) +
           (153 * monthsFromMarch + 2) / 5 + day - 1;
}

TCivilDate JulianCalendarDate(std::int64_t dayNumber) noexcept {
    const std::int64_t days = dayNumber - March1OfYear0;
    const std::int64_t quads = FloorDiv(days, DaysIn4Years);
    const std::int64_t dayOfQuad = days - quads * DaysIn4Years; // [0, 1460]
    // The leap day is the last of the four years: day 1460 belongs to the fourth.
    const std::int64_t yearOfQuad = dayOfQuad == 1460 ? 3 : dayOfQuad / 365; // [0, 3]
    const std::int64_t dayOfYear = dayOfQuad - 365 * yearOfQuad;             // [0, 365]
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;           // [0, 11]
    TCivilDate date;
    date.Day = static_cast<std::int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.Month =
        static_cast<std::int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.Year = 4 * quads + yearOfQuad + (date.Month <= 2 ? 1 : 0);
    return date;
}

} // namespace vuzovazu
