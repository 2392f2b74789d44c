#include "cycle/Cycle.h"

#include "cycle/FloorDivision.h"
#include "cycle/Percent.h"

namespace vuzovazu {

// Any 32-bit month, day and year keeps every intermediate below 2^44 in magnitude: the year's
// term is at most 1461 / 4 x 2^32, below 2^41.
static_assert(sizeof(std::int64_t) * 8 >= 44 + 1);

namespace {

// The day's place in the cycle, [0, CycleLength]. A day outside the cycle is moved by whole
// cycles until it falls inside: one before the start lands in [0, CycleLength), one after the
// end in (0, CycleLength].
std::int32_t ElapsedOf(std::int64_t dayNumber, std::int64_t astronomicalYear,
                       const TCorrelation& correlation) {
    const std::int64_t sinceStart = dayNumber - correlation.StartDay; // any 64-bit count
    std::int64_t elapsed = sinceStart;
    if (sinceStart < 0)
        elapsed = FloorMod(sinceStart, CycleLength); // [0, CycleLength)
    else if (sinceStart > CycleLength)
        elapsed = FloorMod(sinceStart - 1, CycleLength) + 1; // (0, CycleLength]

    // A day whole cycles before the start, typed in another year than the start's, counts
    // as the end of a cycle rather than its beginning. The start day itself is the one
    // exception we make: it is 0.0.0.0.0 however its month and day were typed, so "18 15 3116
    // B.C." (month 18 of 3116 B.C. is June of 3115 B.C.) reads as the start, as "6 17 3115
    // B.C." does, instead of as 13.0.0.0.0.
    if (elapsed == 0 && astronomicalYear != correlation.StartYear &&
        dayNumber != correlation.StartDay)
        elapsed = CycleLength;
    return static_cast<std::int32_t>(elapsed);
}

// The largest of CycleLength / 2^k (k = 7 ... 0) that divides Elapsed: every divisor of the
// series is tried, smallest first, and the last one that divides is kept.
void SetHarmonic(TCycleResult& r) {
    if (r.Elapsed == 0)
        return; // the start of the cycle has no harmonic
    for (std::int32_t divisor = HarmonicBase; divisor <= CycleLength; divisor *= 2) {
        if (r.Elapsed % divisor == 0) {
            r.HarmonicDivisor = divisor;             // [14,625, 1,872,000]
            r.HarmonicCount = r.Elapsed / divisor;   // [1, 128]
            r.HarmonicParts = CycleLength / divisor; // [1, 128]
        }
    }
}

void SetLongCount(TCycleResult& r) {
    static_assert(PlaceValues[0] == 20 * PlaceValues[1] && PlaceValues[1] == 20 * PlaceValues[2] &&
                  PlaceValues[2] == 18 * PlaceValues[3] && PlaceValues[3] == 20 * PlaceValues[4]);
    std::int32_t rest = r.Elapsed;    // [0, CycleLength]
    r.Baktun = rest / PlaceValues[0]; // [0, 13]
    rest %= PlaceValues[0];
    r.Katun = rest / PlaceValues[1]; // [0, 19]
    rest %= PlaceValues[1];
    r.Tun = rest / PlaceValues[2]; // [0, 19]
    rest %= PlaceValues[2];
    r.Uinal = rest / PlaceValues[3]; // [0, 17]
    r.Kin = rest % PlaceValues[3];   // [0, 19]
}

} // namespace

std::int64_t GregorianDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
    // The formula of Fliegel and Van Flandern, which counts from March of 4801 B.C. Its
    // divisions of years are floor divisions, so that the count is right before then too.
    // A month outside 1 to 12 is read as the calculator has always read it, with every
    // division truncated toward zero: that reading is part of its answers.
    const std::int64_t a = (month - 14) / 12; // -1 for January and February, 0 for March on
    const std::int64_t months = (367 * (month - 2 - 12 * a)) / 12; // days since 1 March
    if (month < 1 || month > 12) {
        const std::int64_t years = (1461 * (year + 4800 + a)) / 4;
        const std::int64_t centuries = (3 * ((year + 4900 + a) / 100)) / 4;
        return years + months - centuries + day - 32075;
    }
    const std::int64_t years = FloorDiv(1461 * (year + 4800 + a), 4); // days of whole years
    // Leap days not taken: three in every four hundred years.
    const std::int64_t centuries = FloorDiv(3 * FloorDiv(year + 4900 + a, 100), 4);
    return years + months - centuries + day - 32075;
}

TTzolkinDay TzolkinDayOf(std::int64_t dayNumber) noexcept {
    const std::int64_t sinceOneImix = dayNumber - TzolkinBaseDay;
    return {static_cast<std::int32_t>(FloorMod(sinceOneImix, 13)) + 1, // [1, 13]
            static_cast<std::int32_t>(FloorMod(sinceOneImix, 20))};    // [0, 19]
}

TCycleResult CalculateCycle(const TCycleInput& input, const TCorrelation& correlation) noexcept {
    TCycleResult r;
    // 1 B.C. is year 0, so 3115 B.C. is -3114.
    r.AstronomicalYear = input.Era == erBC ? 1 - std::int64_t{input.Year} : input.Year;
    r.DayNumber = GregorianDayNumber(r.AstronomicalYear, input.Month, input.Day);

    const TTzolkinDay tzolkin = TzolkinDayOf(r.DayNumber);
    r.TzolkinNumber = tzolkin.Number;
    r.DayNameIndex = tzolkin.NameIndex;

    r.Elapsed = ElapsedOf(r.DayNumber, r.AstronomicalYear, correlation);
    r.Remaining = CycleLength - r.Elapsed;
    r.ElapsedPercent = ElapsedPercentOf(r.Elapsed);
    r.RemainingPercent = RemainingPercentOf(r.ElapsedPercent);
    SetHarmonic(r);
    SetLongCount(r);

    r.Range = r.DayNumber < correlation.StartDay                 ? crBeforeStart
              : r.DayNumber > correlation.StartDay + CycleLength ? crAfterEnd
                                                                 : crInCycle;
    return r;
}

} // namespace vuzovazu
