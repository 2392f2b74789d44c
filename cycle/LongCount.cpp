#include "cycle/LongCount.h"

#include "cycle/FloorDivision.h"

namespace vuzovazu {

namespace {

// Day numbers count from a 1 March here, so that the leap day is the last day of its year and
// every month length but February's repeats in a fixed 153-day pattern of five months.
constexpr std::int64_t March1OfYear0 = 1'721'120; // Julian Day Number of 1 March, year 0
constexpr std::int64_t DaysIn400Years = 146'097;
static_assert(DaysIn400Years ==
              400 * 365 + 100 - 4 + 1); // leap days: every 4th, not every 100th, every 400th

} // namespace

TCivilDate GregorianDate(std::int64_t dayNumber) noexcept {
    const std::int64_t days = dayNumber - March1OfYear0;
    const std::int64_t era = FloorDiv(days, DaysIn400Years);   // 400-year eras, before year 0 too
    const std::int64_t dayOfEra = days - era * DaysIn400Years; // [0, 146096]
    // Take out the leap days before dayOfEra: one per 4 years (1460 days), back one per 100
    // years (36524 days), and the one that ends the 400 years.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365; // [0, 399]
    const std::int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100); // [0, 365]
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;      // [0, 11]
    TCivilDate date;
    date.Day = static_cast<std::int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.Month =
        static_cast<std::int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February belong to the year that began the March before.
    date.Year = era * 400 + yearOfEra + (date.Month <= 2 ? 1 : 0);
    return date;
}

TCycleInput DateOfDay(std::int64_t dayNumber) noexcept {
    const TCivilDate date = GregorianDate(dayNumber);
    TCycleInput input;
    input.Month = date.Month;
    input.Day = date.Day;
    // Day numbers below 2^31 give years well inside 32 bits.
    input.Era = date.Year <= 0 ? erBC : erAD;
    input.Year = static_cast<std::int32_t>(date.Year <= 0 ? 1 - date.Year : date.Year);
    return input;
}

TCycleInput DateOfElapsed(std::int32_t elapsed, const TCorrelation& correlation) noexcept {
    return DateOfDay(correlation.StartDay + elapsed);
}

TCorrelation CorrelationStartingOn(std::int64_t dayNumber) noexcept {
    return {dayNumber, GregorianDate(dayNumber).Year};
}

static_assert(CycleStartDay == 583'863 && CycleStartYear == -3114); // 17 June 3115 B.C.

} // namespace vuzovazu
