#pragma once

// The proleptic Gregorian calendar, both ways: a date to its Julian Day Number and back.

#include <cstdint>

namespace vuzovazu {

// Proleptic Gregorian date to Julian Day Number (Fliegel and Van Flandern), for an
// astronomical year. Month and day are taken as they are and carry into neighbouring
// months and years.
std::int64_t GregorianDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) noexcept;

struct TCivilDate {
    std::int64_t Year = 0;  // astronomical: 1 B.C. is 0
    std::int32_t Month = 1; // [1, 12]
    std::int32_t Day = 1;   // [1, 31]
};

// Julian Day Number to the proleptic Gregorian date; the inverse of GregorianDayNumber for
// dates with month and day in their ranges.
TCivilDate GregorianDate(std::int64_t dayNumber) noexcept;

} // namespace vuzovazu
