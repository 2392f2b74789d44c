// The batch engine's line writer against the plain formatter, which shares no code with it.

#include "cli/batch/LineWriter.h"

#include "cli/DateWords.h"
#include "cycle/LongCount.h"
#include "cycle/ResultTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace vuzovazu;

namespace {

std::string Joined(const TResultTexts& texts, char between) {
    std::string line;
    for (const TResultFieldInfo& field : ResultFields)
        line += (field.Field == rfGreatCycle ? "" : std::string(1, between)) + texts.*field.Text;
    return line;
}

std::string Written(const TCycleResult& r, std::string_view separator, char between) {
    char line[MaxAnswerLength + 2 * 8 + ResultWriteSlack];
    const char* const end = WriteResultLine(line, r, separator, between);
    return std::string(line, std::size_t(end - line));
}

// The writer copies fixed-size blocks and picks lengths by arithmetic; every day of the cycle,
// with both kinds of separator, must come out as the plain formatter has it.
TEST(LineWriter, writes_every_day_of_the_cycle_as_the_plain_formatter_does) {
    for (std::int32_t elapsed = 0; elapsed <= CycleLength; ++elapsed) {
        const TCycleResult r = CalculateCycle(DateOfElapsed(elapsed));
        const std::string_view separator = elapsed % 2 ? "," : ".";
        ASSERT_EQ(Written(r, separator, '\t'), Joined(FormatResults(r, separator), '\t'))
            << "elapsed " << elapsed;
    }
}

// A separator of more than one byte (a locale's U+066B, say), results outside the cycle and
// results no calculation gives: the line is still the seven texts joined.
TEST(LineWriter, joins_the_plain_texts_off_the_common_case) {
    const std::string_view arabicSeparator = "\xD9\xAB";
    const TCycleResult day = CalculateCycle(DateOfElapsed(1'234'567));
    TCycleResult largeCount = day;
    largeCount.Elapsed = 12'345'678;
    TCycleResult largeDigit = day;
    largeDigit.LongCount.Katun = 32;
    TCycleResult oddTzolkin = day;
    oddTzolkin.TzolkinNumber = 0;
    TCycleResult oddName = day;
    oddName.DayNameIndex = 21;
    TCycleResult negativePercent = day;
    negativePercent.RemainingPercent = -0.5f;
    TCycleResult largeHarmonic = day;
    largeHarmonic.HarmonicDivisor = 14'625;
    largeHarmonic.HarmonicCount = 1'000;
    largeHarmonic.HarmonicParts = 128;
    struct Case {
        const char* name;
        TCycleResult result;
        std::string_view separator;
    };
    const Case cases[] = {
        {"two-byte separator", day, arabicSeparator},
        {"start, two-byte separator", CalculateCycle(DateOfElapsed(0)), arabicSeparator},
        {"after the end", CalculateCycle({10, 29, 2011, erAD}), arabicSeparator},
        {"before the start", CalculateCycle({6, 16, 3115, erBC}), "."},
        {"eight-digit count", largeCount, "."},
        {"katun 32", largeDigit, "."},
        {"Tzolkin number 0", oddTzolkin, "."},
        {"day name 21", oddName, "."},
        {"negative per cent", negativePercent, "."},
        {"harmonic count 1000", largeHarmonic, "."},
        {"empty separator", day, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.result, c.separator, '|'),
                  Joined(FormatResults(c.result, c.separator), '|'))
            << c.name;
}

} // namespace
