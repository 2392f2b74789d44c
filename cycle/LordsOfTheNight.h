#pragma once

// The Lords of the Night, G1 to G9, who rule one night each in turn. G9 rules 0.0.0.0.0 and
// every day a whole number of nine-day turns from it, so the lord of a day follows the
// correlation, as its Long Count does, and every day has one, inside the cycle or not.

#include "cycle/Cycle.h"
#include "cycle/FloorDivision.h"

#include <cstdint>
#include <string>

namespace vuzovazu {

inline constexpr std::int32_t LordsOfTheNight = 9;

// The lord of the day, 1 to 9 for G1 to G9.
constexpr std::int32_t LordOfTheNight(std::int64_t dayNumber,
                                      const TCorrelation& correlation) noexcept {
    const auto turn = static_cast<std::int32_t>(
        FloorMod(dayNumber - correlation.StartDay, LordsOfTheNight)); // 0 on the day of G9
    return turn == 0 ? LordsOfTheNight : turn;
}

// "G9" at p, for a lord of 1 to 9.
inline char* WriteLordOfTheNightText(char* p, std::int32_t lord) {
    p[0] = 'G';
    p[1] = static_cast<char>('0' + lord);
    return p + 2;
}

inline std::string LordOfTheNightText(std::int32_t lord) {
    char text[2];
    return std::string(text, WriteLordOfTheNightText(text, lord));
}

} // namespace vuzovazu
