#include "Cycle.h"

#include "Percent.h"

#include <algorithm>
#include <bit>

namespace vuzovazu {

namespace {

// Result in [0, n). C++ division truncates toward zero and the remainder takes the sign of the
// dividend, as the day-number formula expects; only the cyclic counts need a floor.
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t n) {
    const std::int64_t r = a % n;
    return r < 0 ? r + n : r;
}

// Brings any elapsed count into [0, CycleLength]: a negative count becomes [0, CycleLength),
// a count past the end becomes (0, CycleLength]. Same as adding or subtracting whole cycles
// one at a time, without the loop. A positive count is folded one below and moved back up,
// which leaves (0, CycleLength] as it is: one expression for every count, with no branch on
// whether the date lies in the cycle, which in a batch of random dates it does at random.
constexpr std::int64_t FoldIntoCycle(std::int64_t elapsed) {
    const std::int64_t positive = elapsed > 0;
    return FloorMod(elapsed - positive, CycleLength) + positive;
}
static_assert(FoldIntoCycle(0) == 0 && FoldIntoCycle(1) == 1 &&
              FoldIntoCycle(CycleLength) == CycleLength && FoldIntoCycle(CycleLength + 1) == 1 &&
              FoldIntoCycle(-1) == CycleLength - 1 && FoldIntoCycle(-CycleLength) == 0);

// Keeps the largest of CycleLength / 2^k (k = 7 ... 0) that divides Elapsed. The divisors are
// HarmonicBase times a power of two, so the largest one that divides is HarmonicBase times
// the largest power of two in Elapsed / HarmonicBase, at most 2^7.
void SetHarmonic(TCycleResult& r) {
    if (r.Elapsed == 0 || r.Elapsed % HarmonicBase != 0)
        return;
    const auto multiple = static_cast<std::uint32_t>(r.Elapsed / HarmonicBase); // [1, 128]
    const int doublings = std::min(std::countr_zero(multiple), 7);
    r.HarmonicDivisor = HarmonicBase << doublings;
    r.HarmonicCount = r.Elapsed / r.HarmonicDivisor;
    r.HarmonicParts = CycleLength / r.HarmonicDivisor;
}

void SetLongCount(TCycleResult& r) {
    std::int32_t rest = r.Elapsed;
    std::int32_t* digits[] = {&r.Baktun, &r.Katun, &r.Tun, &r.Uinal, &r.Kin};
    for (std::size_t i = 0; i < PlaceValues.size(); ++i) {
        *digits[i] = rest / PlaceValues[i];
        rest -= *digits[i] * PlaceValues[i];
    }
}

} // namespace

std::int64_t GregorianDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
    // With 32-bit inputs every intermediate stays below 2^43.
    const std::int64_t a = (month - 14) / 12; // -1 for January and February, 0 for March...
    return (1461 * (year + 4800 + a)) / 4 + (367 * (month - 2 - 12 * a)) / 12 -
           (3 * ((year + 4900 + a) / 100)) / 4 + day - 32075;
}

TCycleResult CalculateCycle(const TCycleInput& input) noexcept {
    TCycleResult r;
    // 1 - Year before Christ, Year after, with no branch on the era: a batch mixes them.
    const std::int64_t bc = input.Era == erBC;
    r.AstronomicalYear = (std::int64_t{input.Year} ^ -bc) + 2 * bc;
    const std::int64_t j = GregorianDayNumber(r.AstronomicalYear, input.Month, input.Day);
    r.DayNumber = j;

    r.TzolkinNumber = static_cast<std::int32_t>(FloorMod(j - TzolkinBaseDay, 13)) + 1;
    r.DayNameIndex = static_cast<std::int32_t>(FloorMod(j - TzolkinBaseDay, 20));

    std::int64_t elapsed = FoldIntoCycle(j - CycleStartDay);
    // A whole number of cycles away from the start in another year counts as the end of the
    // cycle; the start day itself is always the start, however its month and day were typed.
    if (elapsed == 0 && r.AstronomicalYear != CycleStartYear && j != CycleStartDay)
        elapsed = CycleLength;
    r.Elapsed = static_cast<std::int32_t>(elapsed);
    r.Remaining = CycleLength - r.Elapsed;

    r.ElapsedPercent = ElapsedPercentOf(r.Elapsed);
    r.RemainingPercent = RemainingPercentOf(r.ElapsedPercent);
    SetHarmonic(r);
    SetLongCount(r);

    static_assert(crBeforeStart == 1 && crAfterEnd == 2);
    r.Range = static_cast<TCycleRange>((j < CycleStartDay) + 2 * (j > CycleEndDay));
    return r;
}

} // namespace vuzovazu
