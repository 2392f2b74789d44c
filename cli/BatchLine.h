#pragma once

// One line of the batch format: "MONTH DAY YEAR ERA", blank-separated, in; the seven result
// texts joined by tabs, out. A line that cannot be read still gives exactly one output line
// (seven empty fields), so output line N always answers input line N.

#include "Cycle.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuzovazu {

// "A.D.", "AD", "B.C." or "BC", in any case.
std::optional<TEra> ParseEra(std::string_view text) noexcept;

// Reads MONTH DAY YEAR and, when there are four words, ERA. Sets error and returns false when
// a number is not an integer or the era is unknown.
bool ParseDateWords(std::span<const std::string_view> words, TCycleInput& input,
                    std::string& error);

// Appends the answer line, newline included. On a line it cannot read it appends the empty
// answer, sets error to the reason and returns false.
bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error);

// Appends the seven texts for an input, tab-separated, and a newline.
void AppendBatchAnswer(std::string& out, const TCycleInput& input,
                       std::string_view decimalSeparator);

} // namespace vuzovazu
