#pragma once

// The distance between two days, as the inscriptions count it: a distance number, places from
// the kin upwards, and the days.

#include "cycle/Cycle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vuzovazu {

// "2.3.16.14": the places of |days| from the highest that is not zero down to the kin, at
// least the uinal and the kin, the baktuns as many as there are; "-" in front when days < 0.
std::string DistanceNumberText(std::int64_t days);

// One end of a distance: a Long Count, with distance numbers added or taken away as
// ParseLongCountSum reads it, placed by the correlation, or an ISO date of the calendar; its
// day number, or nothing with error set.
std::optional<std::int64_t> ParseDistanceEnd(std::string_view text, const TCorrelation& correlation,
                                             std::string& error, TCalendar calendar = caGregorian);

} // namespace vuzovazu
