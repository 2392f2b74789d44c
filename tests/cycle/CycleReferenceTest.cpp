// The calculation against the literal 32-bit formula, wherever that formula does not
// overflow: widening to 64 bits must change no answer that 32 bits could give.

#include "cycle/Cycle.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>

using namespace vuzovazu;

namespace {

// 32-bit arithmetic that reports overflow instead of wrapping.
struct Checked {
    bool overflow = false;
    std::int32_t add(std::int32_t a, std::int32_t b) {
        std::int32_t r;
        overflow |= __builtin_add_overflow(a, b, &r);
        return r;
    }
    std::int32_t sub(std::int32_t a, std::int32_t b) {
        std::int32_t r;
        overflow |= __builtin_sub_overflow(a, b, &r);
        return r;
    }
    std::int32_t mul(std::int32_t a, std::int32_t b) {
        std::int32_t r;
        overflow |= __builtin_mul_overflow(a, b, &r);
        return r;
    }
};

struct Reference {
    std::int32_t dayNumber, elapsed, tzolkin, dayName, baktun, katun, tun, uinal, kin;
    TCycleRange range;
};

// Step by step as the formula is written, loops included (its day number taken before 4801
// B.C. as the calendar has it, see below).
std::optional<Reference> Literal(TCycleInput in) {
    Checked c;
    const std::int32_t y = in.Era == erBC ? c.sub(1, in.Year) : in.Year;
    const std::int32_t m = in.Month, d = in.Day;
    const std::int32_t a = c.sub(m, 14) / 12;
    // The formula's divisions of years are floor divisions for a month in 1 to 12, so that
    // day numbers before 4801 B.C. are the proleptic Gregorian ones; a month outside that
    // range is read with every division truncated, as the formula is written.
    const bool floors = m >= 1 && m <= 12;
    const auto div = [floors](std::int32_t n, std::int32_t by) {
        return floors ? n / by - (n % by < 0 ? 1 : 0) : n / by;
    };
    const std::int32_t j = c.add(c.sub(c.add(div(c.mul(1461, c.add(c.add(y, 4800), a)), 4),
                                             c.mul(367, c.sub(c.sub(m, 2), c.mul(12, a))) / 12),
                                       div(c.mul(3, div(c.add(c.add(y, 4900), a), 100)), 4)),
                                 c.sub(d, 32075));
    const std::int32_t e0 = c.sub(CycleLength, c.sub(CycleEndDay, j));
    const std::int32_t q = c.sub(j, TzolkinBaseDay);
    if (c.overflow)
        return std::nullopt;

    Reference r{};
    r.dayNumber = j;
    r.tzolkin = q % 13 < 0 ? q % 13 + 13 + 1 : q % 13 + 1;
    r.dayName = q % 20 < 0 ? q % 20 + 20 : q % 20;
    std::int32_t e = e0;
    while (e < 0)
        e += CycleLength;
    while (e > CycleLength)
        e -= CycleLength;
    if (e == 0 && y != CycleStartYear && j != CycleStartDay)
        e = CycleLength;
    r.elapsed = e;
    r.baktun = e / 144000;
    r.katun = e % 144000 / 7200;
    r.tun = e % 7200 / 360;
    r.uinal = e % 360 / 20;
    r.kin = e % 20;
    const std::int32_t bigQ = q / CycleLength;
    r.range = bigQ < 0            ? crBeforeStart
              : bigQ > 0          ? crAfterEnd
              : j < CycleStartDay ? crBeforeStart
                                  : crInCycle;
    return r;
}

void ExpectSame(const TCycleInput& in) {
    const auto ref = Literal(in);
    if (!ref)
        return;
    const TCycleResult r = CalculateCycle(in);
    SCOPED_TRACE(testing::Message() << in.Month << "/" << in.Day << "/" << in.Year
                                    << (in.Era == erBC ? " B.C." : " A.D."));
    ASSERT_EQ(r.DayNumber, ref->dayNumber);
    ASSERT_EQ(r.Elapsed, ref->elapsed);
    ASSERT_EQ(r.TzolkinNumber, ref->tzolkin);
    ASSERT_EQ(r.DayNameIndex, ref->dayName);
    ASSERT_EQ(r.Range, ref->range);
    ASSERT_EQ(r.LongCount.Baktun, ref->baktun);
    ASSERT_EQ(r.LongCount.Katun, ref->katun);
    ASSERT_EQ(r.LongCount.Tun, ref->tun);
    ASSERT_EQ(r.LongCount.Uinal, ref->uinal);
    ASSERT_EQ(r.LongCount.Kin, ref->kin);
}

TEST(LiteralFormula, agrees_on_every_field_the_window_can_send) {
    // Everything the window's fields allow: month and day -9..99, years up to five digits.
    std::mt19937 random(20111028);
    std::uniform_int_distribution<std::int32_t> month(-9, 99), day(-9, 99), year(0, 99999);
    for (int i = 0; i < 300000; ++i)
        ExpectSame({month(random), day(random), year(random), random() % 2 ? erBC : erAD});
}

TEST(LiteralFormula, agrees_wherever_32_bits_do_not_overflow) {
    std::mt19937 random(583863);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> year(-1'460'000, 1'460'000);
    int compared = 0;
    for (int i = 0; i < 300000; ++i) {
        const TCycleInput in{any(random) / (1 << (random() % 31)),
                             any(random) / (1 << (random() % 31)), year(random),
                             random() % 2 ? erBC : erAD};
        compared += Literal(in).has_value();
        ExpectSame(in);
    }
    EXPECT_GT(compared, 100000); // the sample really exercised the formula
}

// Around the start day, typed in many ways: negative day numbers, folded counts, the
// start-day rule and the before-start test all meet here.
TEST(LiteralFormula, agrees_around_the_start_in_every_typing) {
    for (std::int32_t year = 3100; year <= 3130; ++year)
        for (std::int32_t month = -30; month <= 40; ++month)
            for (std::int32_t day = -40; day <= 60; ++day)
                for (const TEra era : {erAD, erBC})
                    ExpectSame({month, day, year, era});
}

} // namespace
