#pragma once

// The proleptic Julian calendar, both ways: a date to its Julian Day Number and back. Its
// leap day falls in every fourth year, year 0 (1 B.C.) among them, with no exception for the
// centuries; the Gregorian calendar left it out of three centuries in four from 1582 on.

#include "cycle/Gregorian.h"

#include <cstdint>

namespace vuzovazu {

// For an astronomical year; a month or day outside its range carries into the neighbouring
// months and years (month 13 is January of the next year, day 0 the last of the month
// before).
std::int64_t JulianCalendarDayNumber(std::int64_t year, std::int64_t month,
                                     std::int64_t day) noexcept;

// The inverse of JulianCalendarDayNumber for dates with month and day in their ranges.
TCivilDate JulianCalendarDate(std::int64_t dayNumber) noexcept;

} // namespace vuzovazu
