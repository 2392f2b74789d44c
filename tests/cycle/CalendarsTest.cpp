// The Julian and reform calendars against their rules, told as a walk: a date stepped on one
// day at a time through months of 31, 30 and 28 days and a leap day in every fourth year,
// from day 0 of the day count, 1 January 4713 B.C.; and against published dates.

#include "cycle/Calendars.h"

#include "cycle/Julian.h"
#include "cycle/LongCount.h"

#include <gtest/gtest.h>

using namespace vuzovazu;

namespace {

constexpr TCorrelation Gmt{584'283, -3113};

struct TWalkDate {
    std::int64_t Year, Month, Day;

    static std::int64_t Length(std::int64_t year, std::int64_t month) {
        static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return days[month - 1] + (month == 2 && ((year % 4) + 4) % 4 == 0);
    }
    void Next() {
        if (++Day <= Length(Year, Month))
            return;
        Day = 1;
        if (++Month == 13)
            Month = 1, ++Year;
    }
    void Previous() {
        if (--Day >= 1)
            return;
        if (--Month == 0)
            Month = 12, --Year;
        Day = Length(Year, Month);
    }
};

void ExpectDate(const TWalkDate& walk, std::int64_t dayNumber) {
    ASSERT_EQ(JulianCalendarDayNumber(walk.Year, walk.Month, walk.Day), dayNumber);
    const TCivilDate date = JulianCalendarDate(dayNumber);
    ASSERT_EQ(date.Year, walk.Year) << dayNumber;
    ASSERT_EQ(date.Month, walk.Month) << dayNumber;
    ASSERT_EQ(date.Day, walk.Day) << dayNumber;
}

TEST(JulianCalendar, steps_day_by_day_from_the_first_day_of_the_count) {
    TWalkDate ahead{-4712, 1, 1}, behind{-4712, 1, 1}; // day 0 of the Julian Day Numbers
    for (std::int64_t days = 0; days <= 3'600'000; ++days) {
        ExpectDate(ahead, days);
        ExpectDate(behind, -days);
        ahead.Next();
        behind.Previous();
    }
    EXPECT_EQ(ahead.Year, 5144); // the walk reached past A.D. 5000 and before 14500 B.C.
    EXPECT_EQ(behind.Year, -14569);
}

TEST(JulianCalendar, carries_months_and_days_outside_their_ranges) {
    const std::int64_t newYear = JulianCalendarDayNumber(2001, 1, 1);
    EXPECT_EQ(JulianCalendarDayNumber(2000, 13, 1), newYear);
    EXPECT_EQ(JulianCalendarDayNumber(2001, 0, 32), newYear);
    EXPECT_EQ(JulianCalendarDayNumber(2002, -11, 1), newYear);
    EXPECT_EQ(JulianCalendarDayNumber(2000, 12, 32), newYear);
    EXPECT_EQ(JulianCalendarDayNumber(2001, 1, 0), JulianCalendarDayNumber(2000, 12, 31));
    EXPECT_EQ(JulianCalendarDayNumber(1900, 3, 0), JulianCalendarDayNumber(1900, 2, 29));
}

// The reform: Thursday 4 October 1582 of the Julian calendar was followed by Friday
// 15 October 1582 of the Gregorian one.
TEST(ReformCalendar, turns_from_julian_to_gregorian_in_october_1582) {
    EXPECT_EQ(JulianCalendarDayNumber(1582, 10, 4), ReformDay - 1);
    EXPECT_EQ(GregorianDayNumber(1582, 10, 15), ReformDay);
    EXPECT_EQ(DayNumberOf(caReform, 1582, 10, 4), ReformDay - 1);
    EXPECT_EQ(DayNumberOf(caReform, 1582, 10, 15), ReformDay);
    EXPECT_EQ(DayNumberOf(caReform, 1500, 2, 29), JulianCalendarDayNumber(1500, 2, 29));
    EXPECT_EQ(DayNumberOf(caReform, 2000, 3, 21), GregorianDayNumber(2000, 3, 21));
    for (std::int64_t day = 1; day <= 31; ++day)
        EXPECT_EQ(InReformGap(1582, 10, day), day >= 5 && day <= 14) << day;
    EXPECT_FALSE(InReformGap(1582, 9, 34)); // 4 October, carried from September
    EXPECT_TRUE(InReformGap(1582, 9, 35));

    const TCivilDate before = CivilDateOf(caReform, ReformDay - 1);
    const TCivilDate after = CivilDateOf(caReform, ReformDay);
    EXPECT_EQ(before.Day, 4);
    EXPECT_EQ(after.Day, 15);
    EXPECT_EQ(CalendarOfDay(caReform, ReformDay - 1), caJulian);
    EXPECT_EQ(CalendarOfDay(caReform, ReformDay), caGregorian);

    // Every day read back to its date and on to the same day, across the reform.
    for (std::int64_t day = ReformDay - 800; day <= ReformDay + 800; ++day) {
        const TCivilDate date = CivilDateOf(caReform, day);
        ASSERT_FALSE(InReformGap(date.Year, date.Month, date.Day)) << day;
        ASSERT_EQ(DayNumberOf(caReform, date.Year, date.Month, date.Day), day);
    }
}

TEST(Calendars, month_lengths_follow_each_calendars_leap_years) {
    struct Case {
        TCalendar calendar;
        std::int64_t year;
        std::int32_t february;
    };
    const Case cases[] = {
        {caGregorian, 1900, 28}, {caJulian, 1900, 29}, {caReform, 1900, 28},
        {caGregorian, 1500, 28}, {caJulian, 1500, 29}, {caReform, 1500, 29},
        {caGregorian, 2000, 29}, {caJulian, 2000, 29}, {caGregorian, 0, 29},
        {caJulian, -1, 28},      {caJulian, -4, 29},   {caGregorian, -100, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.calendar, c.year, 2), c.february) << c.year;
}

// The GMT correlation's dates as the literature gives them in both calendars.
TEST(Calendars, published_dates_of_the_long_count) {
    struct Case {
        std::int32_t elapsed;
        TCycleInput gregorian, julian;
    };
    const Case cases[] = {
        {0, {8, 11, 3114, erBC}, {9, 6, 3114, erBC}},
        {9 * 144'000 + 12 * 7'200 + 11 * 360 + 5 * 20 + 18, {8, 29, 683}, {8, 26, 683}},
        {CycleLength, {12, 21, 2012}, {12, 8, 2012}},
    };
    for (const Case& c : cases) {
        for (const auto& [calendar, date] :
             {std::pair{caGregorian, c.gregorian}, std::pair{caJulian, c.julian}}) {
            TCycleInput typed = date;
            typed.Calendar = calendar;
            const TCycleResult r = CalculateCycle(typed, Gmt);
            EXPECT_EQ(r.Elapsed, c.elapsed) << date.Month << " " << date.Day << " " << date.Year;
            EXPECT_EQ(r.Range, crInCycle);
            const TCycleInput back = DateOfElapsed(c.elapsed, Gmt, calendar);
            EXPECT_EQ(back.Month, date.Month);
            EXPECT_EQ(back.Day, date.Day);
            EXPECT_EQ(back.Year, date.Year);
            EXPECT_EQ(back.Era, date.Era);
            EXPECT_EQ(back.Calendar, calendar);
        }
    }
    // The reform calendar names the calendar each of its dates is in.
    EXPECT_EQ(DateOfElapsed(0, Gmt, caReform).Calendar, caJulian);
    EXPECT_EQ(DateOfElapsed(CycleLength, Gmt, caReform).Calendar, caGregorian);
}

// The first day of the cycle reads 0.0.0.0.0 in the Julian calendar too, however its month is
// typed, and a day whole cycles before it, typed in another year, reads as the end of one.
TEST(Calendars, the_start_of_the_cycle_typed_in_the_julian_calendar) {
    const TCycleInput starts[] = {
        {9, 6, 3114, erBC, caJulian},
        {21, 6, 3115, erBC, caJulian}, // month 21 of 3115 B.C. is September of 3114 B.C.
    };
    for (const TCycleInput& start : starts) {
        const TCycleResult r = CalculateCycle(start, Gmt);
        EXPECT_EQ(r.DayNumber, Gmt.StartDay);
        EXPECT_EQ(r.Elapsed, 0);
    }
    // 1,872,000 days before 6 September 3114 B.C. (Julian): 6 September 8239 B.C. less the
    // 57 days the leap years of the Julian calendar put between.
    const std::int64_t earlier = Gmt.StartDay - CycleLength;
    const TCivilDate date = JulianCalendarDate(earlier);
    const TCycleInput typed{date.Month, date.Day, static_cast<std::int32_t>(1 - date.Year), erBC,
                            caJulian};
    const TCycleResult r = CalculateCycle(typed, Gmt);
    EXPECT_EQ(r.DayNumber, earlier);
    EXPECT_EQ(r.Elapsed, CycleLength);
    EXPECT_EQ(r.Range, crBeforeStart);
}

TEST(Calendars, names_are_read_in_any_case) {
    EXPECT_EQ(ParseCalendar("julian"), caJulian);
    EXPECT_EQ(ParseCalendar("Gregorian"), caGregorian);
    EXPECT_EQ(ParseCalendar("REFORM"), caReform);
    for (const char* bad : {"", "jul", "julians", "julia\xce", "gregorian "})
        EXPECT_FALSE(ParseCalendar(bad)) << bad;
}

} // namespace
