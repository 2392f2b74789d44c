// Any pattern text: it is read or refused with a message that shows no raw control byte; a
// pattern read finds, over a span around the start of the cycle, exactly the days that match
// it, in order, and those days have every part it names.

#include "cli/PatternWords.h"
#include "cycle/CalendarRound.h"
#include "cycle/DayPattern.h"
#include "cycle/LordsOfTheNight.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace vuzovazu;

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

constexpr TCorrelation Gmt{584'283, -3113};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto pattern = ParseDayPattern(text, error);
    if (!pattern) {
        Check(!error.empty());
        for (const char c : error)
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
        return 0;
    }
    // A span of several Calendar Rounds, long enough for the steps by whole periods when the
    // period is short, and one that the plain scan covers quickly.
    const std::int64_t from = Gmt.StartDay - 40'000, to = Gmt.StartDay + 60'000;
    std::vector<std::int64_t> found;
    FindDays(*pattern, from, to, Gmt, [&](std::int64_t day) {
        found.push_back(day);
        return true;
    });
    std::size_t next = 0;
    for (std::int64_t day = from; day <= to; ++day) {
        if (!DayMatches(*pattern, day, Gmt))
            continue;
        Check(next < found.size() && found[next] == day);
        ++next;
        const TTzolkinDay tzolkin = TzolkinDayOf(day);
        const THaabDate haab = HaabDateOf(day);
        Check(pattern->DayName == TDayPattern::Any || pattern->DayName == tzolkin.NameIndex);
        Check(pattern->TzolkinNumber == TDayPattern::Any ||
              pattern->TzolkinNumber == tzolkin.Number);
        Check(pattern->HaabMonth == TDayPattern::Any || pattern->HaabMonth == haab.MonthIndex);
        Check(pattern->HaabDay == TDayPattern::Any || pattern->HaabDay == haab.Day);
        Check(pattern->Lord == TDayPattern::Any || pattern->Lord == LordOfTheNight(day, Gmt));
    }
    Check(next == found.size());
    return 0;
}
