#pragma once

// The calendars a date may be written in, chosen by a TCalendar: the day number of a date
// and the date of a day number in each, and the ten days of October 1582 that the reform left
// out.

#include "cycle/Cycle.h"
#include "cycle/Gregorian.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vuzovazu {

// 15 October 1582, the first day of the Gregorian calendar; the day before is 4 October 1582
// of the Julian one.
inline constexpr std::int64_t ReformDay = 2'299'161;

// The day number of a date, an astronomical year, in the calendar. A reform date is
// Gregorian when it reads as 15 October 1582 or later in that calendar, Julian otherwise; one
// of the ten days left out (see InReformGap) reads as Julian. Month and day carry as in
// GregorianDayNumber and JulianCalendarDayNumber.
std::int64_t DayNumberOf(TCalendar calendar, std::int64_t year, std::int64_t month,
                         std::int64_t day) noexcept;

// The calendar a day is written in: Julian before ReformDay in the reform's, else the one
// given.
constexpr TCalendar CalendarOfDay(TCalendar calendar, std::int64_t dayNumber) noexcept {
    return calendar == caReform ? (dayNumber < ReformDay ? caJulian : caGregorian) : calendar;
}

// The date of a day number in the calendar.
TCivilDate CivilDateOf(TCalendar calendar, std::int64_t dayNumber) noexcept;

// Whether a reform date is one of the ten, 5 to 14 October 1582, that no calendar of the
// reform has: neither its Gregorian nor its Julian reading lies on its side of the reform.
bool InReformGap(std::int64_t year, std::int64_t month, std::int64_t day) noexcept;

// Days in a month of an astronomical year, month in [1, 12]; in the reform calendar, the
// Julian months before 1582 and the Gregorian ones after (February 1582 has 28 in both).
std::int32_t DaysInMonth(TCalendar calendar, std::int64_t year, std::int32_t month) noexcept;

// "gregorian", "julian" or "reform", in any case.
std::optional<TCalendar> ParseCalendar(std::string_view text) noexcept;

// "Gregorian" or "Julian": the calendar of a day, for the text answers.
std::string_view CalendarName(TCalendar dayCalendar) noexcept;
// "gregorian" or "julian", for the data answers.
std::string_view CalendarKey(TCalendar dayCalendar) noexcept;

// Whether the date is a reform date that is one of the ten left out.
inline bool LeftOutByReform(const TCycleInput& date) noexcept {
    return date.Calendar == caReform &&
           InReformGap(date.Era == erBC ? 1 - std::int64_t{date.Year} : date.Year, date.Month,
                       date.Day);
}

// Puts the date in the calendar; false for a reform date that is one of the ten left out.
inline bool SetCalendar(TCycleInput& date, TCalendar calendar) noexcept {
    date.Calendar = calendar;
    return !LeftOutByReform(date);
}

} // namespace vuzovazu
