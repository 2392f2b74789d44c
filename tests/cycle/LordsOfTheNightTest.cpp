// The Lords of the Night against the calendar's rule, told as a walk: G9 on 0.0.0.0.0, then
// G1, G2 and on, each night the next, G1 again after G9, in both directions and under every
// correlation; and against published dates.

#include "cycle/LordsOfTheNight.h"

#include "cycle/LongCount.h"

#include <gtest/gtest.h>

using namespace vuzovazu;

namespace {

constexpr TCorrelation Gmt{584'283, -3113};

TEST(LordsOfTheNight, follow_each_other_night_by_night_from_g9_on_the_start_of_the_cycle) {
    for (const TCorrelation correlation : {Gmt, ProgramCorrelation, TCorrelation{489'384, 0}}) {
        // Far beyond the cycle both ways: the turn of nine never breaks.
        std::int32_t ahead = 9, behind = 9;
        for (std::int64_t days = 0; days <= 2 * CycleLength; ++days) {
            ASSERT_EQ(LordOfTheNight(correlation.StartDay + days, correlation), ahead) << days;
            ASSERT_EQ(LordOfTheNight(correlation.StartDay - days, correlation), behind) << -days;
            ahead = ahead % 9 + 1;
            behind = behind == 1 ? 9 : behind - 1;
        }
    }
}

TEST(LordsOfTheNight, on_published_dates) {
    struct Case {
        const char* longCount;
        std::int32_t elapsed;
        const char* lord;
    };
    const Case cases[] = {
        {"0.0.0.0.0", 0, "G9"},
        {"9.12.11.5.18", 9 * 144'000 + 12 * 7'200 + 11 * 360 + 5 * 20 + 18, "G1"},
        {"13.0.0.0.0", CycleLength, "G9"},
    };
    for (const Case& c : cases) {
        const std::int64_t day = Gmt.StartDay + c.elapsed;
        EXPECT_EQ(LordOfTheNightText(LordOfTheNight(day, Gmt)), c.lord) << c.longCount;
    }
}

} // namespace
