// The integer reproduction of the per cent steps, against worked examples, against the
// double subtraction the remaining per cent was made by (on every architecture), and against
// the extended floating-point unit itself where the platform's long double is that format.
// Each oracle stores its result into a volatile float: the store is what rounds on the x87,
// where a cast alone may leave the value in a wider register.

#include "cycle/Percent.h"
#include "cycle/Cycle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace vuzovazu;

namespace {

struct Known {
    std::int32_t elapsed;
    float percent;
};

// Worked out with exact rational arithmetic (both roundings done by hand); the same on every
// architecture.
TEST(Percent, gives_the_floats_worked_out_by_hand) {
    const Known known[] = {
        {0, 0.0f},        {1, 0x1.c01c02p-15f}, {22, 0x1.341342p-10f}, {113, 0x1.8b98bap-8f},
        {936'000, 50.0f}, {1'872'000, 100.0f}};
    for (const Known& k : known) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ElapsedPercentOf(k.elapsed)),
                  std::bit_cast<std::uint32_t>(k.percent))
            << k.elapsed;
    }
}

// 100 - percent, exact in a double for every float down to 2^-23, rounded once to float.
float DoubleRemainingPercent(float percent) {
    const volatile float rounded = static_cast<float>(100.0 - static_cast<double>(percent));
    return rounded;
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(Percent, remaining_is_the_difference_rounded_once_for_every_elapsed_count) {
    for (std::int32_t e = 0; e <= CycleLength; ++e) {
        const float elapsed = ElapsedPercentOf(e);
        ASSERT_EQ(Bits(RemainingPercentOf(elapsed)), Bits(DoubleRemainingPercent(elapsed)))
            << "elapsed " << e;
    }
}

TEST(Percent, remaining_rounds_any_float_of_its_range_once) {
    // Worked out with exact rational arithmetic.
    const std::pair<float, float> known[] = {
        {0.0f, 100.0f},
        {-0.0f, 100.0f},
        {100.0f, 0.0f},
        {50.0f, 50.0f},
        {0x1p-149f, 100.0f},               // the smallest subnormal
        {0x1.fffffep-34f, 100.0f},         // the largest too small to count in 2^-56ths
        {0x1p-33f, 100.0f},                // the smallest counted in them
        {0x1p-18f, 100.0f},                // half way to the float below 100: to even, 100
        {0x1.000002p-18f, 0x1.8ffffep+6f}, // just past half way
        {0x1.8ffffep+6f, 0x1p-17f},        // the float below 100
        {0x1.c01c02p-15f, 0x1.8ffff2p+6f}, // one day of the cycle
    };
    for (const auto& [percent, remaining] : known)
        EXPECT_EQ(Bits(RemainingPercentOf(percent)), Bits(remaining)) << percent;

    std::mt19937 random(25);
    std::uniform_int_distribution<std::uint32_t> bits(Bits(0x1p-23f), Bits(100.0f));
    for (int i = 0; i < 1'000'000; ++i) {
        const float percent = std::bit_cast<float>(bits(random));
        ASSERT_EQ(Bits(RemainingPercentOf(percent)), Bits(DoubleRemainingPercent(percent)))
            << percent;
    }
}

TEST(Percent, remaining_outside_its_range_is_not_a_number) {
    for (const float outside :
         {-0x1p-149f, -1.0f, 0x1.900002p+6f, 1e30f, std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(std::isnan(RemainingPercentOf(outside))) << outside;
}

#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<long double>::digits == 64);

// What the calculator did with the floating-point unit: the oracle, kept only for this test.
float X87ElapsedPercent(std::int32_t elapsed) {
    constexpr long double reciprocal = 1.0L / CycleLength;
    const volatile long double product = static_cast<long double>(elapsed * 100) * reciprocal;
    const volatile float rounded = static_cast<float>(product);
    return rounded;
}

float X87RemainingPercent(float elapsedPercent) {
    const volatile float rounded =
        static_cast<float>(100.0L - static_cast<long double>(elapsedPercent));
    return rounded;
}

TEST(Percent, matches_the_extended_floating_point_unit_for_every_elapsed_count) {
    std::int32_t mismatches = 0;
    for (std::int32_t e = 0; e <= CycleLength; ++e) {
        const float elapsed = ElapsedPercentOf(e);
        const float oracle = X87ElapsedPercent(e);
        if (std::bit_cast<std::uint32_t>(elapsed) != std::bit_cast<std::uint32_t>(oracle) ||
            std::bit_cast<std::uint32_t>(RemainingPercentOf(elapsed)) !=
                std::bit_cast<std::uint32_t>(X87RemainingPercent(oracle))) {
            if (++mismatches <= 5)
                ADD_FAILURE() << "elapsed " << e << ": " << elapsed << " vs " << oracle;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

// The tool's exact share, held to the rounding of elapsed/18,720 per cent written the long
// way: twice the numerator plus the denominator, over twice the denominator, floored. The
// remaining share is rounded on its own and must be the difference.
TEST(Percent, the_exact_share_is_the_nearest_unit_for_every_elapsed_count) {
    std::int32_t mismatches = 0;
    for (std::int32_t e = 0; e <= CycleLength; ++e) {
        const std::int64_t whole = CycleLength;
        const auto nearest = [whole](std::int64_t days) {
            return static_cast<std::uint32_t>((2 * days * 10'000'000 + whole) / (2 * whole));
        };
        const std::uint32_t share = ElapsedShareUnits(e);
        if (share != nearest(e) || WholeCycleUnits - share != nearest(whole - e)) {
            if (++mismatches <= 5)
                ADD_FAILURE() << "elapsed " << e << ": " << share << " vs " << nearest(e);
        }
    }
    EXPECT_EQ(mismatches, 0);
    static_assert(ElapsedShareUnits(0) == 0 && ElapsedShareUnits(CycleLength) == WholeCycleUnits);
}

} // namespace
