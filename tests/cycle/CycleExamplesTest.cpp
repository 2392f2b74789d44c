// Worked examples at the places where the calculation is easiest to get wrong.

#include "cycle/Cycle.h"
#include "cycle/Gregorian.h"
#include "cycle/ResultTexts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vuzovazu;

namespace {

// One typed date with the answers worked out for it. The remaining days have no field, being the
// cycle length less `elapsed`. `tzolkinNumber` counts from 1 and `dayNameIndex` from 0, so the day
// after 13 with index 19 is 1 with index 0.
struct Example {
    const char* name;
    TCycleInput input;
    std::int64_t dayNumber;
    TCycleRange range;
    std::int32_t elapsed;
    const char* longCount;
    std::int32_t tzolkinNumber;
    std::int32_t dayNameIndex;
};

// Test names show the row, not a dump of its bytes.
void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name;
}

// clang-format off
const Example Examples[] = {
    {"last_day_of_cycle",          {10, 28, 2011, erAD}, 2455863, crInCycle,     1872000, "13.0.0.0.0", 13, 19},
    {"day_after_the_end",          {10, 29, 2011, erAD}, 2455864, crAfterEnd,    1,       "0.0.0.0.1",  1,  0},
    {"first_day_of_cycle",         {6, 17, 3115, erBC},  583863,  crInCycle,     0,       "0.0.0.0.0",  13, 19},
    {"day_before_the_start",       {6, 16, 3115, erBC},  583862,  crBeforeStart, 1871999, "12.19.19.17.19", 12, 18},
    {"second_day_of_cycle",        {6, 18, 3115, erBC},  583864,  crInCycle,     1,       "0.0.0.0.1",  1,  0},
    // The start day reached through an overflowing month of the year before: still the start.
    {"start_day_through_month_18", {18, 15, 3116, erBC}, 583863,  crInCycle,     0,       "0.0.0.0.0",  13, 19},
    {"start_day_through_month_-6", {-6, 17, 3114, erBC}, 583863,  crInCycle,     0,       "0.0.0.0.0",  13, 19},
    {"half_the_cycle",             {2, 21, 552, erBC},   1519863, crInCycle,     936000,  "6.10.0.0.0", 13, 19},
    {"year_0_AD",                  {1, 1, 0, erAD},      1721060, crInCycle,     1137197, "7.17.18.15.17", 9, 16},
    {"year_1_BC",                  {1, 1, 1, erBC},      1721060, crInCycle,     1137197, "7.17.18.15.17", 9, 16},
    {"february_31_is_march_3",     {2, 31, 1999, erAD},  2451241, crInCycle,     1867378, "12.19.7.2.18", 6, 17},
    {"march_3",                    {3, 3, 1999, erAD},   2451241, crInCycle,     1867378, "12.19.7.2.18", 6, 17},
};
// clang-format on

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, gives_the_published_day_number_and_cycle_position) {
    const Example& e = GetParam();
    const TCycleResult r = CalculateCycle(e.input);
    EXPECT_EQ(r.DayNumber, e.dayNumber);
    EXPECT_EQ(r.Range, e.range);
    EXPECT_EQ(r.Elapsed, e.elapsed);
    // Holds outside the cycle too, since `elapsed` is already folded into it: the day after the
    // end has 1 elapsed and 1,871,999 remaining.
    EXPECT_EQ(r.Remaining, CycleLength - e.elapsed);
    // Joined here from the separate digits, not through `FormatResults`, so a mistake in the
    // formatter can't upset or hide a wrong count. For 1,137,197 days the digits are 7 x 144,000,
    // 17 x 7,200, 18 x 360, 15 x 20 and 17.
    const std::string longCount =
        std::to_string(r.LongCount.Baktun) + "." + std::to_string(r.LongCount.Katun) + "." +
        std::to_string(r.LongCount.Tun) + "." + std::to_string(r.LongCount.Uinal) + "." +
        std::to_string(r.LongCount.Kin);
    EXPECT_EQ(longCount, e.longCount);
    EXPECT_EQ(r.TzolkinNumber, e.tzolkinNumber);
    EXPECT_EQ(r.DayNameIndex, e.dayNameIndex);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so the minus sign
// of `start_day_through_month_-6` is turned into an `m`.
INSTANTIATE_TEST_SUITE_P(Dates, WorkedExample, testing::ValuesIn(Examples), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-')
            c = 'm';
    return name;
});

// 1,872,000 days must stay a full cycle here and not fold to 0, which would read as the first day.
// The percentages are compared exactly, with no tolerance.
TEST(CycleEnds, last_day_is_a_whole_cycle_with_harmonic_one_of_one) {
    const TCycleResult r = CalculateCycle({10, 28, 2011, erAD});
    EXPECT_EQ(r.ElapsedPercent, 100.0f);
    EXPECT_EQ(r.RemainingPercent, 0.0f);
    EXPECT_EQ(r.HarmonicDivisor, CycleLength);
    EXPECT_EQ(r.HarmonicCount, 1);
    EXPECT_EQ(r.HarmonicParts, 1);
}

// A divisor of 0 stands for "no harmonic", and the formatter must answer it on this day with words
// in place of a fraction.
TEST(CycleEnds, first_day_has_no_harmonic_and_zero_per_cent) {
    const TCycleResult r = CalculateCycle({6, 17, 3115, erBC});
    EXPECT_EQ(r.AstronomicalYear, -3114);
    EXPECT_EQ(r.ElapsedPercent, 0.0f);
    EXPECT_EQ(r.RemainingPercent, 100.0f);
    EXPECT_EQ(r.HarmonicDivisor, 0);
    EXPECT_EQ(FormatResults(r).Harmonic, "Start of Cycle");
}

// Month 18 of 3116 B.C. needs day 15, not 17: the month term gives 489 against June's 122, 367
// more, while the year before takes off only 365. Month -6 of 3114 B.C. carries back to June
// exactly, so its day stays 17.
TEST(CycleEnds, start_day_typed_in_another_year_reads_as_the_start) {
    for (const TCycleInput input :
         {TCycleInput{18, 15, 3116, erBC}, TCycleInput{-6, 17, 3114, erBC}}) {
        const TResultTexts t = FormatResults(CalculateCycle(input));
        EXPECT_EQ(t.GreatCycle, "0.0.0.0.0");
        EXPECT_EQ(t.RemainingKin, "1,872,000");
        EXPECT_EQ(t.Harmonic, "Start of Cycle");
    }
}

TEST(CycleEnds, a_whole_cycle_before_the_start_in_another_year_still_folds_to_the_end) {
    // Only the start day itself was mended; far outside the cycle the old rule stays.
    const std::int64_t wholeCycleBefore = CycleStartDay - CycleLength;
    // The target day is written as a day of January 3116 B.C., which is astronomical year -3115.
    // The 1 is added because day 1 is 1 January itself; the result is -1,871,467.
    const auto day =
        static_cast<std::int32_t>(wholeCycleBefore - GregorianDayNumber(-3115, 1, 1) + 1);
    const TCycleResult r = CalculateCycle({1, day, 3116, erBC});
    ASSERT_EQ(r.DayNumber, wholeCycleBefore);
    EXPECT_EQ(r.Elapsed, CycleLength);
    EXPECT_EQ(r.Range, crBeforeStart);
}

// Where there is a harmonic, `divisor` x `count` is `elapsed` and `divisor` x `parts` is the whole
// cycle: 14,625 x 3 = 43,875 and 14,625 x 128 = 1,872,000. All three are 0 where there is none.
struct Harmonic {
    std::int32_t elapsed;
    std::int32_t divisor, count, parts;
};

void PrintTo(const Harmonic& h, std::ostream* os) {
    *os << "elapsed " << h.elapsed;
}

class HarmonicOf : public testing::TestWithParam<Harmonic> {};

TEST_P(HarmonicOf, keeps_the_largest_divisor_of_the_series) {
    const Harmonic h = GetParam();
    // Day numbers from the start of the cycle, typed as a day count of 17 June 3115 B.C.
    const TCycleResult r = CalculateCycle({6, 17 + h.elapsed, 3115, erBC});
    // Checks first that the overflowing day landed where intended, as the harmonic means nothing
    // otherwise. The row for the whole cycle types day 1,872,017 of June and still expects
    // 1,872,000, not 0.
    ASSERT_EQ(r.Elapsed, h.elapsed);
    EXPECT_EQ(r.HarmonicDivisor, h.divisor);
    EXPECT_EQ(r.HarmonicCount, h.count);
    EXPECT_EQ(r.HarmonicParts, h.parts);
}

// Four times 14,625 is also 58,500 once, so the larger divisor wins and 4 of 128 becomes 1 of 32.
// One day short of 14,625 there is no harmonic.
INSTANTIATE_TEST_SUITE_P(Elapsed, HarmonicOf,
                         testing::Values(Harmonic{936000, 936000, 1, 2},
                                         Harmonic{14625 * 3, 14625, 3, 128},
                                         Harmonic{14625 * 4, 58500, 1, 32},
                                         Harmonic{14625 * 127, 14625, 127, 128},
                                         Harmonic{14624, 0, 0, 0}, Harmonic{1, 0, 0, 0},
                                         Harmonic{1872000, 1872000, 1, 1}));

// Only the side of the cycle is written down; the test works out the other numbers from the input.
struct Extreme {
    const char* name;
    TCycleInput input;
    TCycleRange range;
};

void PrintTo(const Extreme& e, std::ostream* os) {
    *os << e.name;
}

// The limits of the input's fields. A B.C. year of `Min` becomes 1 - `Min`, a huge positive year
// that 32 bits can't hold, which is why that row lies after the end.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// clang-format off
const Extreme Extremes[] = {
    {"max_year_AD",        {1, 1, Max, erAD},     crAfterEnd},
    {"max_year_BC",        {1, 1, Max, erBC},     crBeforeStart},
    {"min_year_AD",        {1, 1, Min, erAD},     crBeforeStart},
    {"min_year_BC",        {1, 1, Min, erBC},     crAfterEnd},
    {"max_month",          {Max, 1, 2000, erAD},  crAfterEnd},
    {"min_month",          {Min, 1, 2000, erAD},  crBeforeStart},
    {"max_day",            {1, Max, 2000, erAD},  crAfterEnd},
    {"min_day",            {1, Min, 2000, erAD},  crBeforeStart},
    {"all_max_BC",         {Max, Max, Max, erBC}, crBeforeStart},
    {"all_min_AD",         {Min, Min, Min, erAD}, crBeforeStart},
    {"year_99999_AD",      {12, 31, 99999, erAD}, crAfterEnd},
    {"year_99999_BC",      {1, 1, 99999, erBC},   crBeforeStart},
};
// clang-format on

class ExtremeInput : public testing::TestWithParam<Extreme> {};

// Floor remainder by the definition, for the day numbers far from zero that only extreme
// input gives.
std::int64_t FloorRemainder(std::int64_t a, std::int64_t n) {
    // Division in C++ truncates toward zero, so a negative remainder takes one more off the
    // quotient: -1 by 13 gives 0 - 1 = -1, and -1 + 13 = 12. An exact multiple such as -26 gives
    // 0. `n` must be positive.
    return a - n * (a / n - (a % n < 0));
}

TEST_P(ExtremeInput, lands_on_the_right_side_with_the_floor_remainders_of_its_day_number) {
    const TCycleInput& in = GetParam().input;
    const TCycleResult r = CalculateCycle(in);
    EXPECT_EQ(r.Range, GetParam().range);
    // The day number as the formula reads, in 64 bits: its divisions of years are floor
    // divisions for a month in 1 to 12 (the proleptic Gregorian count before 4801 B.C. too),
    // truncating ones for any other month.
    const std::int64_t y = in.Era == erBC ? 1 - std::int64_t{in.Year} : in.Year;
    const std::int64_t m = in.Month;
    // Truncation makes this -1 for January and February and 0 for March to December, so the first
    // two months count as the 11th and 12th of the year before.
    const std::int64_t a = (m - 14) / 12;
    // The two divisions differ only for a negative number that doesn't divide evenly: -5 by 4 is
    // -2 by floor and -1 by truncation.
    const auto div = [m](std::int64_t n, std::int64_t by) {
        return m >= 1 && m <= 12 ? n / by - (n % by < 0 ? 1 : 0) : n / by;
    };
    // For 17 June 3115 B.C., `y` is -3114 and `a` is 0: 615,811 + 122 - 12 + 17 - 32,075 =
    // 583,863, the start day.
    EXPECT_EQ(r.DayNumber, div(1461 * (y + 4800 + a), 4) + (367 * (m - 2 - 12 * a)) / 12 -
                               div(3 * div(y + 4900 + a, 100), 4) + in.Day - 32075);
    EXPECT_EQ(r.TzolkinNumber, FloorRemainder(r.DayNumber - TzolkinBaseDay, 13) + 1);
    EXPECT_EQ(r.DayNameIndex, FloorRemainder(r.DayNumber - TzolkinBaseDay, 20));
    // Whole cycles away from the start, in another year than the start's, is the end.
    const std::int64_t folded = FloorRemainder(r.DayNumber - CycleStartDay, CycleLength);
    // A remainder of 0 alone can't tell the start from the end, so the day number and the typed
    // year decide. The year is compared as typed, before any overflowing month or day is carried.
    const bool end = folded == 0 && r.DayNumber != CycleStartDay && y != CycleStartYear;
    EXPECT_EQ(r.Elapsed, end ? CycleLength : folded);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ExtremeInput, testing::ValuesIn(Extremes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
