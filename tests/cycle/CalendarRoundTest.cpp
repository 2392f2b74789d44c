// The Long Count under the GMT correlation, the Tzolkin and the Haab against definitions
// written here from the day count alone: 21 December 2012 is 13.0.0.0.0 under GMT, 4 Ahau,
// 3 Kankin, and every day before it steps each count back by one. The standard library's
// calendar gives the day count.

#include "cycle/CalendarRound.h"
#include "cycle/Cycle.h"
#include "cycle/LongCount.h"

#include "TypedDate.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace vuzovazu;
using test::AsTyped;
using test::UnixEpochDayNumber;
namespace chr = std::chrono;

namespace {

constexpr std::int64_t Gmt = 584'283;

std::int64_t Mod(std::int64_t a, std::int64_t n) {
    return ((a % n) + n) % n;
}

TEST(CalendarRound, every_day_of_the_gmt_cycle_as_the_day_count_defines_it) {
    const chr::sys_days end = chr::year{2012} / chr::December / 21;
    const TCorrelation gmt = CorrelationStartingOn(Gmt);
    for (std::int64_t before = 0; before <= CycleLength; ++before) {
        const chr::sys_days day = end - chr::days{before};
        const std::int64_t elapsed = CycleLength - before;
        const TCycleResult r = CalculateCycle(AsTyped(chr::year_month_day{day}), gmt);
        ASSERT_EQ(r.DayNumber, day.time_since_epoch().count() + UnixEpochDayNumber);
        ASSERT_EQ(r.Range, crInCycle) << before;
        ASSERT_EQ(r.Elapsed, elapsed);
        ASSERT_EQ(r.LongCount.Baktun, elapsed / 144000);
        ASSERT_EQ(r.LongCount.Katun, elapsed / 7200 % 20);
        ASSERT_EQ(r.LongCount.Tun, elapsed / 360 % 20);
        ASSERT_EQ(r.LongCount.Uinal, elapsed / 20 % 18);
        ASSERT_EQ(r.LongCount.Kin, elapsed % 20);
        // 4 Ahau: number 4, name 19, on the last day.
        ASSERT_EQ(r.TzolkinNumber, Mod(3 - before, 13) + 1);
        ASSERT_EQ(r.DayNameIndex, Mod(19 - before, 20));
        // 3 Kankin: day 3 of month 13, the 263rd day of the Haab year counted from 0.
        const THaabDate haab = HaabDateOf(r.DayNumber);
        const std::int64_t dayOfYear = Mod(13 * 20 + 3 - before, 365);
        ASSERT_EQ(haab.Day, dayOfYear % 20);
        ASSERT_EQ(haab.MonthIndex, dayOfYear / 20);
    }
}

struct Example {
    const char* name;
    chr::year_month_day date;
    TLongCount gmtLongCount;
    const char* calendarRound;
};

// Published dates a reader can check in any Maya calendar reference.
const Example Examples[] = {
    {"end_of_the_gmt_cycle",
     chr::year{2012} / chr::December / 21,
     {13, 0, 0, 0, 0},
     "4 Ahau 3 Kankin"},
    {"start_of_the_gmt_cycle",
     chr::year{-3113} / chr::August / 11,
     {0, 0, 0, 0, 0},
     "4 Ahau 8 Cumku"},
    {"accession_of_a_palenque_king",
     chr::year{683} / chr::August / 29,
     {9, 12, 11, 5, 18},
     "6 Edznab 11 Yax"},
};

TEST(CalendarRound, worked_examples) {
    for (const Example& e : Examples) {
        SCOPED_TRACE(e.name);
        const TCycleResult r = CalculateCycle(AsTyped(e.date), CorrelationStartingOn(Gmt));
        EXPECT_EQ(r.Elapsed, ElapsedOf(e.gmtLongCount));
        EXPECT_EQ(CalendarRoundText(r.DayNumber), e.calendarRound);
        // And back: the Long Count's date under GMT.
        const TCycleInput back =
            DateOfElapsed(ElapsedOf(e.gmtLongCount), CorrelationStartingOn(Gmt));
        const TCycleInput typed = AsTyped(e.date);
        EXPECT_TRUE(back.Month == typed.Month && back.Day == typed.Day && back.Year == typed.Year &&
                    back.Era == typed.Era);
    }
}

// The program's own correlation and GMT differ by 420 days in the Long Count, and not at all
// in the Tzolkin or the Haab.
TEST(CalendarRound, the_correlation_moves_the_long_count_only) {
    const TCycleInput date{3, 21, 2000, erAD};
    const TCycleResult own = CalculateCycle(date);
    const TCycleResult gmt = CalculateCycle(date, CorrelationStartingOn(Gmt));
    EXPECT_EQ(own.Elapsed - gmt.Elapsed, 420);
    EXPECT_EQ(own.TzolkinNumber, gmt.TzolkinNumber);
    EXPECT_EQ(own.DayNameIndex, gmt.DayNameIndex);
    EXPECT_EQ(CorrelationStartingOn(CycleStartDay).StartYear, CycleStartYear);
}

TEST(CalendarRound, is_defined_outside_the_cycle_too) {
    // Uayeb has five days; the day after its last is 0 Pop.
    const std::int64_t lastUayeb = HaabBaseDay - 1;
    EXPECT_EQ(HaabText(HaabDateOf(lastUayeb)), "4 Uayeb");
    EXPECT_EQ(HaabText(HaabDateOf(lastUayeb + 1)), "0 Pop");
    EXPECT_EQ(HaabText(HaabDateOf(lastUayeb - 365 * 10'000)), "4 Uayeb");
    EXPECT_EQ(TzolkinNameText(TzolkinDayOf(TzolkinBaseDay - 260 * 10'000)), "1 Imix");
}

} // namespace
