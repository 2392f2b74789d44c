#pragma once

// CalculateCycle for the batch engine: the same result for every input (a test holds it to
// the plain calculation over every day of the cycle and at the 32-bit extremes), with its
// steps shaped for a stream of random dates. A branch on the era, on whether a date lies in
// the cycle or on the sign of a day count would be mispredicted at random in such a stream,
// and each branch misprediction costs more than the arithmetic that replaces it.

#include "cycle/Cycle.h"
#include "cycle/Percent.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>

namespace vuzovazu::fast {

// Every day number any 32-bit month, day and year can give lies within +-2^42 (the year's
// term is below 1461/4 x 2^32), and a count from any correlation's start within +-2^43. Lifted
// by a multiple of n this far, a day count is never
// negative and its remainder is the floor remainder: an unsigned remainder by a constant, with
// no fix-up for the sign.
inline constexpr std::int64_t DayNumberBound = std::int64_t{1} << 43; // with room for a correlation

template <std::int64_t N> constexpr std::int64_t LiftedFloorMod(std::int64_t a) {
    constexpr std::int64_t lift = (DayNumberBound / N + 1) * N;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a + lift) % N);
}

// Any elapsed count into [0, CycleLength], as whole cycles added or taken away would bring
// it. Within a cycle of either end, where every date of history falls, one cycle is added or
// taken away by arithmetic on the comparisons; further out, a lifted remainder.
constexpr std::int64_t FoldIntoCycle(std::int64_t elapsed) {
    if (elapsed >= -CycleLength && elapsed <= 2 * CycleLength)
        return elapsed + CycleLength * ((elapsed < 0) - (elapsed > CycleLength));
    const std::int64_t positive = elapsed > 0;
    return LiftedFloorMod<CycleLength>(elapsed - positive) + positive;
}
static_assert(FoldIntoCycle(0) == 0 && FoldIntoCycle(1) == 1 &&
              FoldIntoCycle(CycleLength) == CycleLength && FoldIntoCycle(CycleLength + 1) == 1 &&
              FoldIntoCycle(-1) == CycleLength - 1 && FoldIntoCycle(-CycleLength) == 0 &&
              FoldIntoCycle(-CycleLength - 1) == CycleLength - 1 &&
              FoldIntoCycle(2 * CycleLength) == CycleLength &&
              FoldIntoCycle(2 * CycleLength + 1) == 1 &&
              FoldIntoCycle(-DayNumberBound) == CycleLength - DayNumberBound % CycleLength);

// The month term of the day number, (367 (month - 2 - 12 a)) / 12, for months 1 to 12.
inline constexpr std::array<std::int32_t, 12> MonthDays = [] {
    std::array<std::int32_t, 12> days{};
    for (std::int32_t month = 1; month <= 12; ++month) {
        const std::int32_t a = (month - 14) / 12;
        days[std::size_t(month - 1)] = (367 * (month - 2 - 12 * a)) / 12;
    }
    return days;
}();

inline std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Months 1 to 12 from 4801 B.C. on, every date of history: no quotient in the formula is
    // of a negative number, so it is taken by table and unsigned divisions, which give the
    // same and are shorter.
    const auto monthIndex = static_cast<std::uint64_t>(month - 1);
    if (monthIndex < 12) {
        // January and February count with the year before; found by comparison rather than
        // from the table, so that the year's terms, the longest dependency chain, need not
        // wait for a load.
        const std::int64_t shifted = year + 4800 - std::int64_t{monthIndex < 2};
        if (shifted >= 0) {
            const auto y = static_cast<std::uint64_t>(shifted);
            return static_cast<std::int64_t>(1461 * y / 4 - 3 * ((y + 100) / 100) / 4) +
                   MonthDays[monthIndex] + day - 32075;
        }
    }
    return GregorianDayNumber(year, month, day);
}

// The per cents by one double operation each, where the compiler evaluates double arithmetic
// in doubles (FLT_EVAL_METHOD 0): the nearest double to the product, rounded to float, is the
// float of the extended-precision steps for every count from 0 to CycleLength, and 100 less a
// float of the calculation is exact in a double, so its one rounding is the cast (tests check
// every count). A single operation gives nothing to contract into a fused multiply-add.
// Where double arithmetic may be carried out in a wider format (the x87 without SSE), a cast
// may not round at all, so there the integer steps are taken.
inline constexpr bool DoublesAreDoubles = FLT_EVAL_METHOD == 0;

inline float ElapsedPercent(std::int32_t elapsed) {
    if constexpr (DoublesAreDoubles) {
        constexpr double reciprocal = 1.0 / CycleLength;
        return static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(elapsed) * 100u) *
                                  reciprocal);
    } else {
        return ElapsedPercentOf(elapsed);
    }
}

inline float RemainingPercent(float elapsedPercent) {
    if constexpr (DoublesAreDoubles)
        return static_cast<float>(100.0 - static_cast<double>(elapsedPercent));
    else
        return RemainingPercentOf(elapsedPercent);
}

// The divisors of the series are HarmonicBase times a power of two, so the largest one that
// divides is HarmonicBase times the largest power of two in Elapsed / HarmonicBase, at most
// 2^7: a count of trailing zeros instead of eight trial divisions.
inline void SetHarmonic(TCycleResult& r) {
    if (r.Elapsed == 0 || r.Elapsed % HarmonicBase != 0)
        return;
    const auto multiple = static_cast<std::uint32_t>(r.Elapsed / HarmonicBase); // [1, 128]
    const int doublings = std::min(std::countr_zero(multiple), 7);
    r.HarmonicDivisor = HarmonicBase << doublings;
    r.HarmonicCount = r.Elapsed / r.HarmonicDivisor;
    r.HarmonicParts = CycleLength / r.HarmonicDivisor;
}

// Katuns first, then the places of both parts: each a division of a small unsigned number by
// a constant, two short dependency chains side by side instead of one long one.
inline void SetLongCount(TCycleResult& r) {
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

inline TCycleResult CalculateCycle(const TCycleInput& input,
                                   const TCorrelation& correlation = ProgramCorrelation) noexcept {
    TCycleResult r;
    // 1 - Year before Christ, Year after: with bc all ones, Year ^ bc is -Year - 1.
    const std::int64_t bc = input.Era == erBC;
    r.AstronomicalYear = (std::int64_t{input.Year} ^ -bc) + 2 * bc;
    const std::int64_t j = DayNumber(r.AstronomicalYear, input.Month, input.Day);
    r.DayNumber = j;

    r.TzolkinNumber = static_cast<std::int32_t>(LiftedFloorMod<13>(j - TzolkinBaseDay)) + 1;
    r.DayNameIndex = static_cast<std::int32_t>(LiftedFloorMod<20>(j - TzolkinBaseDay));

    std::int64_t elapsed = FoldIntoCycle(j - correlation.StartDay);
    // As the plain calculation has it: whole cycles before the start in another year is the
    // end; the start day itself always the start.
    if (elapsed == 0 && r.AstronomicalYear != correlation.StartYear && j != correlation.StartDay)
        elapsed = CycleLength;
    r.Elapsed = static_cast<std::int32_t>(elapsed);
    r.Remaining = CycleLength - r.Elapsed;

    r.ElapsedPercent = ElapsedPercent(r.Elapsed);
    r.RemainingPercent = RemainingPercent(r.ElapsedPercent);
    SetHarmonic(r);
    SetLongCount(r);

    static_assert(crBeforeStart == 1 && crAfterEnd == 2);
    r.Range = static_cast<TCycleRange>((j < correlation.StartDay) +
                                       2 * (j > correlation.StartDay + CycleLength));
    return r;
}

} // namespace vuzovazu::fast
