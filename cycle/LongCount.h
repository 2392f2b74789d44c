#pragma once

// The other direction: from a place in the Great Cycle back to the calendar date.

#include "cycle/Cycle.h"
#include "cycle/Gregorian.h"

#include <cstdint>

namespace vuzovazu {

// Days from the start of the cycle; digits in their ranges give [0, CycleLength] for
// 0.0.0.0.0 ... 13.0.0.0.0.
constexpr std::int32_t ElapsedOf(const TLongCount& c) {
    return c.Baktun * PlaceValues[0] + c.Katun * PlaceValues[1] + c.Tun * PlaceValues[2] +
           c.Uinal * PlaceValues[3] + c.Kin * PlaceValues[4];
}

// The date `elapsed` days after the start of the cycle, as the calculator reads it back: month,
// day, a positive year and its era. CalculateCycle of it, under the same correlation, gives
// `elapsed` again.
TCycleInput DateOfElapsed(std::int32_t elapsed,
                          const TCorrelation& correlation = ProgramCorrelation,
                          TCalendar calendar = caGregorian) noexcept;

// The date of a day number as the calculator's fields hold it, in the calendar; a reform date
// says which of its two calendars it is in.
TCycleInput DateOfDay(std::int64_t dayNumber, TCalendar calendar = caGregorian) noexcept;

// The correlation whose 0.0.0.0.0 is the given day number; dayNumber in [0, 2^31).
TCorrelation CorrelationStartingOn(std::int64_t dayNumber) noexcept;

} // namespace vuzovazu
