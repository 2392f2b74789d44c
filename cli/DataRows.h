#pragma once

// The one writer of the csv and json rows: the raw values of a result, each column's value
// after its text, for the single-date answers and the batch engine alike.

#include "cycle/Cycle.h"
#include "cycle/TextWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vuzovazu {

// The columns of csv and the keys of json, in order; haab only with the Calendar Round, and
// csv ends with a column "error".
inline constexpr std::array<std::string_view, 11> RawColumnKeys{"date",
                                                                "correlation",
                                                                "long_count",
                                                                "elapsed",
                                                                "remaining",
                                                                "elapsed_percent",
                                                                "remaining_percent",
                                                                "harmonic",
                                                                "tzolkin",
                                                                "haab",
                                                                "in_cycle"};
inline constexpr std::size_t HaabColumn = 9;

// A correlation's day number as text, padded to a fixed size with its length in the last
// byte: written in one fixed-size copy, where a library copy of a few bytes would cost more in
// its call than in copying.
struct TCorrelationText {
    std::array<char, 23> Text{}; // the longest 64-bit number has 20 bytes
    std::uint8_t Length = 0;
};
static_assert(sizeof(TCorrelationText) <= ResultWriteSlack);
TCorrelationText CorrelationTextOf(std::int64_t startDay);

// One row for a calculated result under the correlation of that day number, with the haab
// column or without. p needs room for DataRowRoom.
char* WriteCsvRow(char* p, const TCycleResult& result, const TCorrelationText& correlation,
                  bool haab);
char* WriteJsonRow(char* p, const TCycleResult& result, const TCorrelationText& correlation,
                   bool haab);

// A json row is some 300 bytes.
inline constexpr std::size_t DataRowRoom = 384;

} // namespace vuzovazu
