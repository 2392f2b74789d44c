#pragma once

// --find: every day between two ends that matches a pattern, answered in order as it is found.

#include "cli/Answers.h"
#include "cli/Output.h"
#include "cycle/DayPattern.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vuzovazu {

struct TSearch {
    TDayPattern Pattern;
    std::int64_t From = 0, To = 0; // day numbers, both found when they match
};

// The pattern and the ends as the tool reads them: each end a Long Count (sums allowed) or an
// ISO date of the calendar, by default the first and last days of the correlation's Great
// Cycle. Nothing, with error set, for a pattern or end that cannot be read, or ends in the
// wrong order.
std::optional<TSearch> ReadSearch(std::string_view pattern, std::optional<std::string_view> from,
                                  std::optional<std::string_view> to, const TAnswerOptions& options,
                                  std::string& error);

// Writes the answer to every day found, after the csv header; stops when a write fails.
// Returns how many days were found.
std::int64_t WriteSearch(TOutput& out, const TSearch& search, const TAnswerOptions& options);

// Why nothing was found: that the pattern can never occur, or that no day between the ends has
// it.
std::string NothingFoundMessage(const TSearch& search, std::string_view pattern,
                                const TAnswerOptions& options);

} // namespace vuzovazu
