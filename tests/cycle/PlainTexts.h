#pragma once

// The seven texts made as plainly as they can be, each number by the standard library: the
// oracle the writer, with its digit tables and fixed-size copies, is held to.

#include "cycle/Cycle.h"
#include "cycle/ResultTexts.h"

#include <string>
#include <string_view>

namespace vuzovazu::plain {

inline std::string KinText(std::int64_t count) {
    std::string text = count < 0 ? "-" : "";
    text += GroupThousands(std::to_string(count < 0 ? -count : count));
    return text;
}

inline TResultTexts FormatResults(const TCycleResult& r, std::string_view separator = ".") {
    TResultTexts texts;
    if (r.Range != crInCycle) {
        texts.GreatCycle = r.Range == crBeforeStart ? BeforeStartText : AfterEndText;
        return texts;
    }
    const TLongCount& c = r.LongCount;
    texts.GreatCycle = std::to_string(c.Baktun) + "." + std::to_string(c.Katun) + "." +
                       std::to_string(c.Tun) + "." + std::to_string(c.Uinal) + "." +
                       std::to_string(c.Kin);
    texts.ElapsedKin = KinText(r.Elapsed);
    texts.ElapsedPercent = FormatPercent(r.ElapsedPercent, separator) + "%";
    texts.RemainingKin = KinText(r.Remaining);
    texts.RemainingPercent = FormatPercent(r.RemainingPercent, separator) + "%";
    if (r.Elapsed == 0)
        texts.Harmonic = "Start of Cycle";
    else if (r.HarmonicDivisor == 0)
        texts.Harmonic = "none";
    else
        texts.Harmonic = "(" + std::to_string(r.HarmonicCount) + "/" +
                         std::to_string(r.HarmonicParts) + ") " + KinText(r.HarmonicDivisor);
    texts.Tzolkin = TzolkinText(r.TzolkinNumber, r.DayNameIndex);
    return texts;
}

inline std::string Joined(const TResultTexts& texts, char between) {
    std::string line;
    for (const TResultFieldInfo& field : ResultFields)
        line += (field.Field == rfGreatCycle ? "" : std::string(1, between)) + texts.*field.Text;
    return line;
}

} // namespace vuzovazu::plain
