/*
 * Writes a number of days as a distance number, and reads one end of a distance as a day number.
 * An end may be an ISO date or a Long Count sum; both come out on the same day count, so that two
 * ends can be subtracted.
 */
#include "cli/Distance.h"

#include "cli/DateWords.h"
#include "cli/MessageText.h"

namespace vuzovazu {

std::string DistanceNumberText(std::int64_t days) {
    // Negated as unsigned, since the lowest 64-bit number has no positive counterpart.
    std::uint64_t rest = days < 0 ? 0 - static_cast<std::uint64_t>(days) : std::uint64_t(days);
    // Each place counts up to the units of the one above it (20 kins a uinal, 18 uinals a
    // tun, ...); the baktuns as many as are left.
    std::uint64_t places[5]; // baktun to kin
    for (std::size_t place = 4; place > 0; --place) {
        const auto base = static_cast<std::uint64_t>(PlaceValues[place - 1] / PlaceValues[place]);
        places[place] = rest % base;
        rest /= base;
    }
    places[0] = rest;
    std::size_t first = 0;
    // Stops at the uinal, so at least two places are written: 5 days give "0.5".
    while (first < 3 && places[first] == 0)
        ++first;
    std::string text = days < 0 ? "-" : "";
    for (std::size_t place = first; place < 5; ++place) {
        if (place != first)
            text += '.';
        text += std::to_string(places[place]);
    }
    return text;
}

std::optional<std::int64_t> ParseDistanceEnd(std::string_view text, const TCorrelation& correlation,
                                             std::string& error, TCalendar calendar) {
    if (LooksLikeIsoDate(text)) {
        TCycleInput date;
        if (!ParseIsoDate(text, date, error, calendar))
            return std::nullopt;
        return CalculateCycle(date, correlation).DayNumber;
    }
    if (text.find('.') == std::string_view::npos) {
        error = Quoted(text) + " is neither a Long Count nor a date (YYYY-MM-DD)";
        return std::nullopt;
    }
    const auto elapsed = ParseLongCountSum(text, error);
    if (!elapsed)
        return std::nullopt;
    return correlation.StartDay + *elapsed;
}

} // namespace vuzovazu
