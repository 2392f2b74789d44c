// Every day of the cycle, checked against the standard library's own proleptic Gregorian
// calendar and against the invariants that tie one day to the next.

#include "cycle/Cycle.h"
#include "cycle/Gregorian.h"
#include "cycle/LongCount.h"

#include "TypedDate.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace vuzovazu;
using test::AsTyped;
using test::UnixEpochDayNumber;
namespace chr = std::chrono;

namespace {

// sys_days counts from 1 January 1970, whose Julian Day Number is 2,440,588.

TEST(CycleWalk, every_day_of_the_cycle_follows_the_day_before) {
    const chr::sys_days first = chr::year{-3114} / chr::June / 17;
    const chr::sys_days last = chr::year{2011} / chr::October / 28;
    ASSERT_EQ(first.time_since_epoch().count() + UnixEpochDayNumber, CycleStartDay);
    ASSERT_EQ(last.time_since_epoch().count() + UnixEpochDayNumber, CycleEndDay);

    TCycleResult previous{};
    std::int32_t days = 0;
    for (chr::sys_days d = first; d <= last; d += chr::days{1}, ++days) {
        const TCycleResult r = CalculateCycle(AsTyped(chr::year_month_day{d}));
        ASSERT_EQ(r.DayNumber, d.time_since_epoch().count() + UnixEpochDayNumber)
            << "on day " << days << " of the cycle";
        ASSERT_EQ(r.Range, crInCycle);
        ASSERT_EQ(r.Elapsed, days);
        ASSERT_EQ(r.Remaining, CycleLength - days);
        const TLongCount& c = r.LongCount;
        const std::int32_t recombined =
            c.Baktun * 144000 + c.Katun * 7200 + c.Tun * 360 + c.Uinal * 20 + c.Kin;
        ASSERT_EQ(recombined, r.Elapsed);
        ASSERT_EQ(ElapsedOf(c), r.Elapsed);
        // And back: the Long Count's day is the date the walk is on.
        const TCycleInput back = DateOfElapsed(days);
        const TCycleInput typed = AsTyped(chr::year_month_day{d});
        ASSERT_TRUE(back.Month == typed.Month && back.Day == typed.Day && back.Year == typed.Year &&
                    back.Era == typed.Era)
            << "on day " << days << " of the cycle";
        ASSERT_TRUE(c.Katun < 20 && c.Tun < 20 && c.Uinal < 18 && c.Kin < 20);
        if (days > 0) {
            ASSERT_EQ(r.TzolkinNumber, previous.TzolkinNumber % 13 + 1);
            ASSERT_EQ(r.DayNameIndex, (previous.DayNameIndex + 1) % 20);
            ASSERT_GE(r.ElapsedPercent, previous.ElapsedPercent);
            ASSERT_LE(r.RemainingPercent, previous.RemainingPercent);
        }
        if (r.HarmonicDivisor != 0) {
            ASSERT_EQ(r.HarmonicCount * r.HarmonicDivisor, r.Elapsed);
        }
        previous = r;
    }
    EXPECT_EQ(days, CycleLength + 1);
}

TEST(CycleWalk, just_outside_the_ends_lies_outside_the_cycle) {
    const chr::year_month_day before{chr::sys_days{chr::year{-3114} / chr::June / 17} -
                                     chr::days{1}};
    const chr::year_month_day after{chr::sys_days{chr::year{2011} / chr::October / 28} +
                                    chr::days{1}};
    EXPECT_EQ(CalculateCycle(AsTyped(before)).Range, crBeforeStart);
    EXPECT_EQ(CalculateCycle(AsTyped(after)).Range, crAfterEnd);
}

} // namespace

namespace {

TEST(GregorianDate, agrees_with_the_standard_library_far_outside_the_cycle_too) {
    // Steps of a prime number of days reach every day of the month and every leap rule;
    // the range is what std::chrono::year holds.
    for (std::int64_t j = -3'000'000; j <= 13'000'000; j += 997) {
        const chr::year_month_day ymd{chr::sys_days{chr::days{j - UnixEpochDayNumber}}};
        const TCivilDate date = GregorianDate(j);
        ASSERT_EQ(date.Year, static_cast<int>(ymd.year())) << j;
        ASSERT_EQ(date.Month, static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()))) << j;
        ASSERT_EQ(date.Day, static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()))) << j;
        ASSERT_EQ(GregorianDayNumber(date.Year, date.Month, date.Day), j);
    }
}

// Every day across the ends of the date's short path (1 March 4801 B.C., and the end of 32
// bits some eleven million years on), both directions against the standard library's
// calendar, which holds years to 32767: the far end is compared 400-year eras later, where
// the calendar repeats.
TEST(GregorianDate, is_the_same_across_the_ends_of_its_short_path) {
    constexpr std::int64_t daysIn400Years = 146'097;
    const std::int64_t firstShort = 1'721'120 - 12 * daysIn400Years; // 1 March 4801 B.C.
    const std::int64_t lastShort = firstShort + std::int64_t{UINT32_MAX};
    for (const std::int64_t end : {firstShort, lastShort + 1}) {
        // How many whole eras to move the far end back into the standard library's years.
        const std::int64_t eras = end > 10'000'000 ? (end - 2'000'000) / daysIn400Years : 0;
        for (std::int64_t j = end - 1000; j < end + 1000; ++j) {
            const std::int64_t near = j - eras * daysIn400Years;
            const chr::year_month_day ymd{chr::sys_days{chr::days{near - UnixEpochDayNumber}}};
            const TCivilDate date = GregorianDate(j);
            ASSERT_EQ(date.Year - eras * 400, static_cast<int>(ymd.year())) << j;
            ASSERT_EQ(date.Month, static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())));
            ASSERT_EQ(date.Day, static_cast<std::int32_t>(static_cast<unsigned>(ymd.day())));
            ASSERT_EQ(GregorianDayNumber(date.Year, date.Month, date.Day), j);
        }
    }
}

// Every day across 1 March 4801 B.C., where the day-number formula's own count begins, and
// across the four-digit years' end in 10000 B.C.: both directions agree with the standard
// library day by day.
TEST(GregorianDayNumber, is_the_standard_librarys_day_count_before_4801_BC_too) {
    for (const int firstYear : {-4803, -10'003}) {
        const chr::sys_days first{chr::year{firstYear} / chr::January / 1};
        for (chr::sys_days day = first; day < first + chr::days{6 * 366}; day += chr::days{1}) {
            const chr::year_month_day ymd{day};
            const std::int64_t j = day.time_since_epoch().count() + UnixEpochDayNumber;
            ASSERT_EQ(GregorianDayNumber(static_cast<int>(ymd.year()),
                                         static_cast<unsigned>(ymd.month()),
                                         static_cast<unsigned>(ymd.day())),
                      j)
                << static_cast<int>(ymd.year()) << '-' << static_cast<unsigned>(ymd.month()) << '-'
                << static_cast<unsigned>(ymd.day());
        }
    }
}

} // namespace
