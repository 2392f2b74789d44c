/*
 * Converts between dates and day numbers by choosing between the Gregorian and Julian routines.
 * The reform calendar has no arithmetic of its own: ReformDay decides, compared with the date's
 * Gregorian reading on the way in and with the day number itself on the way out.
 */
#include "cycle/Calendars.h"

#include "cycle/Julian.h"

#include <array>

namespace vuzovazu {

std::int64_t DayNumberOf(TCalendar calendar, std::int64_t year, std::int64_t month,
                         std::int64_t day) noexcept {
    if (calendar == caJulian)
        return JulianCalendarDayNumber(year, month, day);
    const std::int64_t gregorian = GregorianDayNumber(year, month, day);
    // 4 October 1582 reads as 2,299,150 here, before ReformDay, so a reform date falls through to
    // its Julian number, 2,299,160.
    if (calendar == caGregorian || gregorian >= ReformDay)
        return gregorian;
    return JulianCalendarDayNumber(year, month, day);
}

TCivilDate CivilDateOf(TCalendar calendar, std::int64_t dayNumber) noexcept {
    return CalendarOfDay(calendar, dayNumber) == caJulian ? JulianCalendarDate(dayNumber)
                                                          : GregorianDate(dayNumber);
}

bool InReformGap(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
    // The Julian reading of a date is never earlier than its Gregorian one from A.D. 200 on,
    // so around 1582 a date is left out exactly when both readings fall on the wrong side.
    return GregorianDayNumber(year, month, day) < ReformDay &&
           JulianCalendarDayNumber(year, month, day) >= ReformDay;
}

std::int32_t DaysInMonth(TCalendar calendar, std::int64_t year, std::int32_t month) noexcept {
    static constexpr std::array<std::int32_t, 12> days{31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
    const bool julian = calendar == caJulian || (calendar == caReform && year < 1582);
    // 1500 is a leap year in the Julian and reform calendars but not in the Gregorian. Remainders
    // are only compared with 0, so negative years work too.
    const bool leap = year % 4 == 0 && (julian || year % 100 != 0 || year % 400 == 0);
    return days[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

std::optional<TCalendar> ParseCalendar(std::string_view text) noexcept {
    // In the order of TCalendar, since the index found is cast to it.
    constexpr std::array<std::string_view, 3> names{"gregorian", "julian", "reform"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Equal lengths keep the index into the name in range below and rule out mere prefixes.
        if (text.size() != names[i].size())
            continue;
        bool same = true;
        for (std::size_t j = 0; j < text.size(); ++j)
            same &= char(text[j] | 0x20) == names[i][j]; // bit 5 lowers an ASCII letter
        if (same)
            return static_cast<TCalendar>(i);
    }
    return std::nullopt;
}

// Expects a calendar already resolved by CalendarOfDay; caReform itself would come out as
// Gregorian.
std::string_view CalendarName(TCalendar dayCalendar) noexcept {
    return dayCalendar == caJulian ? "Julian" : "Gregorian";
}

std::string_view CalendarKey(TCalendar dayCalendar) noexcept {
    return dayCalendar == caJulian ? "julian" : "gregorian";
}

} // namespace vuzovazu
