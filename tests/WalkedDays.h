#pragma once

// The walks over every day of the cycle hold a fast path to a plain one, day by day. A build
// that runs many times slower than a release (under the sanitizers, or on another architecture
// under emulation, whose tool CI holds to the native one on every day anyway) walks a sample:
// runs of consecutive days spread evenly over the span, and the last days of it, so that every
// kind of step (kin, uinal, tun, katun and baktun) still occurs. The build sets the stride;
// 1, the default, walks every day.

#include <cstdint>

#ifndef VUZOVAZU_WALK_STRIDE
#define VUZOVAZU_WALK_STRIDE 1
#endif

namespace vuzovazu::test {

inline constexpr std::int64_t WalkStride = VUZOVAZU_WALK_STRIDE;
static_assert(WalkStride >= 1);
inline constexpr bool WalksEveryDay = WalkStride == 1;
// Longer than a tun, so that each run has a tun's end and every uinal's.
inline constexpr std::int64_t WalkRun = 400;
// Runs start this many days apart: a prime number of days past a multiple of the run, so that
// from one run to the next the start moves against the katun and the baktun and some runs take
// in their ends too (over the cycle at a stride of 16, 16 katun ends and 3 baktun ends, the
// last day's among them).
inline constexpr std::int64_t WalkPeriod = WalkStride * WalkRun + 101;

// The day a walk from `from` to `to` visits after `day`: a run of WalkRun days every WalkPeriod,
// and every day of the last run, which ends on `to`; after `to`, the day after it.
template <typename Day> constexpr Day NextWalked(Day day, Day from, Day to) {
    const std::int64_t lastRun = std::int64_t(to) - WalkRun + 1;
    const std::int64_t intoPeriod = (std::int64_t(day) - from) % WalkPeriod;
    if (WalksEveryDay || day + 1 >= lastRun || intoPeriod + 1 < WalkRun)
        return day + 1;
    const std::int64_t next = std::int64_t(day) - intoPeriod + WalkPeriod;
    return static_cast<Day>(next < lastRun ? next : lastRun);
}

// The days a walk from `from` to `to` visits, in order: for (const std::int32_t elapsed :
// WalkedDays(0, CycleLength)).
template <typename Day> class WalkedDays {
public:
    constexpr WalkedDays(Day from, Day to) : from_(from), to_(to) {}

    class iterator {
    public:
        constexpr iterator(Day day, Day from, Day to) : day_(day), from_(from), to_(to) {}
        constexpr Day operator*() const { return day_; }
        constexpr iterator& operator++() {
            day_ = NextWalked(day_, from_, to_);
            return *this;
        }
        constexpr bool operator!=(const iterator& other) const { return day_ != other.day_; }

    private:
        Day day_, from_, to_;
    };

    constexpr iterator begin() const { return {from_, from_, to_}; }
    // NextWalked comes to the day after `to` exactly, whatever the span.
    constexpr iterator end() const { return {static_cast<Day>(to_ + 1), from_, to_}; }

private:
    Day from_, to_;
};

} // namespace vuzovazu::test
