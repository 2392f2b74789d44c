#include "Cycle.h"

#include "Percent.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vuzovazu {

namespace {

// Every day number any 32-bit month, day and year can give lies within +-2^42 (the year's
// term is below 1461/4 x 2^32). Moved up by a multiple of n this far, a day count is never
// negative and its remainder is the floor remainder: an unsigned division by a constant is
// shorter than a signed one, and needs no fix-up for the sign, on which a branch would be
// mispredicted at random in a batch of random dates.
constexpr std::int64_t DayNumberBound = std::int64_t{1} << 42;

template <std::int64_t N> constexpr std::int64_t FloorMod(std::int64_t a) {
    constexpr std::int64_t lift = (DayNumberBound / N + 1) * N;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a + lift) % N);
}

// Brings any elapsed count into [0, CycleLength]: a negative count becomes [0, CycleLength),
// a count past the end becomes (0, CycleLength]. Same as adding or subtracting whole cycles
// one at a time, without the loop. A positive count is folded one below and moved back up,
// which leaves (0, CycleLength] as it is: one expression for every count, with no branch on
// whether the date lies in the cycle, which in a batch of random dates it does at random.
constexpr std::int64_t FoldIntoCycle(std::int64_t elapsed) {
    // Within a cycle of either end, where every date of history falls, one cycle is added or
    // taken away, chosen without a branch and sooner known than a remainder; the whole line's
    // work waits on this count.
    if (elapsed >= -CycleLength && elapsed <= 2 * CycleLength)
        return elapsed + CycleLength * ((elapsed < 0) - (elapsed > CycleLength));
    const std::int64_t positive = elapsed > 0;
    return FloorMod<CycleLength>(elapsed - positive) + positive;
}
static_assert(FoldIntoCycle(0) == 0 && FoldIntoCycle(1) == 1 &&
              FoldIntoCycle(CycleLength) == CycleLength && FoldIntoCycle(CycleLength + 1) == 1 &&
              FoldIntoCycle(-1) == CycleLength - 1 && FoldIntoCycle(-CycleLength) == 0 &&
              FoldIntoCycle(-CycleLength - 1) == CycleLength - 1 &&
              FoldIntoCycle(2 * CycleLength) == CycleLength &&
              FoldIntoCycle(2 * CycleLength + 1) == 1 &&
              FoldIntoCycle(-DayNumberBound) == CycleLength - DayNumberBound % CycleLength);

// The month term of the day number, (367 (month - 2 - 12 a)) / 12, for months 1 to 12, where a
// is -1 for January and February, which count with the year before, and 0 for the others.
constexpr std::array<std::int32_t, 12> MonthDays = [] {
    std::array<std::int32_t, 12> days{};
    for (std::int32_t month = 1; month <= 12; ++month) {
        const std::int32_t a = (month - 14) / 12;
        days[std::size_t(month - 1)] = (367 * (month - 2 - 12 * a)) / 12;
    }
    return days;
}();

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

// Elapsed in [0, CycleLength] split into its places: katuns first, then the places of both
// parts, each a division of a small unsigned number by a constant.
void SetLongCount(TCycleResult& r) {
    static_assert(PlaceValues[1] == 20 * 360 && PlaceValues[0] == 20 * PlaceValues[1] &&
                  PlaceValues[2] == 18 * 20 && PlaceValues[3] == 20 && PlaceValues[4] == 1);
    const auto elapsed = static_cast<std::uint32_t>(r.Elapsed);
    const std::uint32_t katuns = elapsed / 7200; // [0, 260]
    const std::uint32_t inKatun = elapsed - katuns * 7200;
    const std::uint32_t uinals = inKatun / 20; // [0, 360)
    r.Baktun = static_cast<std::int32_t>(katuns / 20);
    r.Katun = static_cast<std::int32_t>(katuns % 20);
    r.Tun = static_cast<std::int32_t>(uinals / 18);
    r.Uinal = static_cast<std::int32_t>(uinals % 18);
    r.Kin = static_cast<std::int32_t>(inKatun % 20);
}

// GregorianDayNumber, here where CalculateCycle can have it inline.
std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Months 1 to 12 from 4801 B.C. on, every date of history: no quotient in the formula is
    // of a negative number, so it is taken by table and unsigned steps, which give the same.
    const auto monthIndex = static_cast<std::uint64_t>(month - 1);
    if (monthIndex < 12) {
        // a by comparison rather than from the table: the year's terms, the longest steps,
        // need not wait for a load.
        const std::int64_t shifted = year + 4800 - std::int64_t{monthIndex < 2};
        if (shifted >= 0) {
            const auto y = static_cast<std::uint64_t>(shifted);
            return static_cast<std::int64_t>(1461 * y / 4 - 3 * ((y + 100) / 100) / 4) +
                   MonthDays[monthIndex] + day - 32075;
        }
    }
    // Any other month carries into the years around it, and before 4801 B.C. C++ division
    // truncates toward zero, as the formula has always been taken. With 32-bit inputs every
    // intermediate stays below 2^43.
    const std::int64_t a = (month - 14) / 12; // -1 for January and February, 0 for March...
    return (1461 * (year + 4800 + a)) / 4 + (367 * (month - 2 - 12 * a)) / 12 -
           (3 * ((year + 4900 + a) / 100)) / 4 + day - 32075;
}

} // namespace

std::int64_t GregorianDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
    return DayNumber(year, month, day);
}

TCycleResult CalculateCycle(const TCycleInput& input) noexcept {
    TCycleResult r;
    // 1 - Year before Christ, Year after, with no branch on the era: a batch mixes them.
    const std::int64_t bc = input.Era == erBC;
    r.AstronomicalYear = (std::int64_t{input.Year} ^ -bc) + 2 * bc;
    const std::int64_t j = DayNumber(r.AstronomicalYear, input.Month, input.Day);
    r.DayNumber = j;

    r.TzolkinNumber = static_cast<std::int32_t>(FloorMod<13>(j - TzolkinBaseDay)) + 1;
    r.DayNameIndex = static_cast<std::int32_t>(FloorMod<20>(j - TzolkinBaseDay));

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
