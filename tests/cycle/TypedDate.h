#pragma once

// A date of the standard library's proleptic Gregorian calendar, as the calculator's fields
// hold it: month, day, a positive year and its era.

#include "cycle/Cycle.h"

#include <chrono>

namespace vuzovazu::test {

inline TCycleInput AsTyped(const std::chrono::year_month_day& ymd) {
    const int astronomical = static_cast<int>(ymd.year());
    const bool bc = astronomical <= 0;
    return {static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
            static_cast<std::int32_t>(static_cast<unsigned>(ymd.day())),
            bc ? 1 - astronomical : astronomical, bc ? erBC : erAD};
}

// sys_days count from 1 January 1970, whose Julian Day Number is 2,440,588.
inline constexpr std::int64_t UnixEpochDayNumber = 2'440'588;

} // namespace vuzovazu::test
