// The integer reproduction of the extended-precision per cent step, against worked examples
// and against the floating-point unit itself where the platform's long double is the 80-bit
// extended format.

#include "Percent.h"
#include "Cycle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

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
    EXPECT_EQ(RemainingPercentOf(0.0f), 100.0f);
    EXPECT_EQ(RemainingPercentOf(100.0f), 0.0f);
}

#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<long double>::digits == 64);

// What the calculator did with the floating-point unit: the oracle, kept only for this test.
float X87ElapsedPercent(std::int32_t elapsed) {
    constexpr long double reciprocal = 1.0L / CycleLength;
    return static_cast<float>(static_cast<long double>(elapsed * 100) * reciprocal);
}

float X87RemainingPercent(float elapsedPercent) {
    return static_cast<float>(100.0L - static_cast<long double>(elapsedPercent));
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

} // namespace
