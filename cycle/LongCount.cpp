#include "cycle/LongCount.h"

#include "cycle/Calendars.h"

namespace vuzovazu {

TCycleInput DateOfDay(std::int64_t dayNumber, TCalendar calendar) noexcept {
    TCycleInput input;
    input.Calendar = CalendarOfDay(calendar, dayNumber);
    const TCivilDate date = CivilDateOf(input.Calendar, dayNumber);
    input.Month = date.Month;
    input.Day = date.Day;
    // Day numbers below 2^31 give years well inside 32 bits.
    input.Era = date.Year <= 0 ? erBC : erAD;
    input.Year = static_cast<std::int32_t>(date.Year <= 0 ? 1 - date.Year : date.Year);
    return input;
}

TCycleInput DateOfElapsed(std::int32_t elapsed, const TCorrelation& correlation,
                          TCalendar calendar) noexcept {
    return DateOfDay(correlation.StartDay + elapsed, calendar);
}

TCorrelation CorrelationStartingOn(std::int64_t dayNumber) noexcept {
    return {dayNumber, GregorianDate(dayNumber).Year};
}

static_assert(CycleStartDay == 583'863 && CycleStartYear == -3114); // 17 June 3115 B.C.

} // namespace vuzovazu
