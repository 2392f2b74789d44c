// The writer of the seven texts, joined and one at a time (as FormatResults gives them),
// against the plain texts, which share no code with its short path.

#include "cycle/TextWriter.h"

#include "cycle/LongCount.h"
#include "tests/WalkedDays.h"
#include "tests/cycle/PlainTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace vuzovazu;

namespace {

std::string Written(const TCycleResult& r, std::string_view separator, char between) {
    char line[7 * MaxResultTextLength + 2 * 8 + ResultWriteSlack];
    const char* const end = WriteResultLine(line, r, separator, between);
    return std::string(line, std::size_t(end - line));
}

// The short path copies fixed-size blocks and picks lengths by arithmetic; every day of the
// cycle, with both kinds of separator, must come out as the plain texts have it, joined and
// one by one.
TEST(TextWriter, writes_every_day_of_the_cycle_as_the_plain_texts_have_it) {
    for (const std::int32_t elapsed : test::WalkedDays(0, CycleLength)) {
        const TCycleResult r = CalculateCycle(DateOfElapsed(elapsed));
        const std::string_view separator = elapsed % 2 ? "," : ".";
        const TResultTexts plain = plain::FormatResults(r, separator);
        ASSERT_EQ(Written(r, separator, '\t'), plain::Joined(plain, '\t')) << "elapsed " << elapsed;
        ASSERT_EQ(plain::Joined(FormatResults(r, separator), '\t'), plain::Joined(plain, '\t'))
            << "elapsed " << elapsed;
    }
}

// A separator of more than one byte (a locale's U+066B, say), results outside the cycle and
// results no calculation gives take the general path, to the same texts.
TEST(TextWriter, takes_the_general_path_off_the_common_case) {
    const std::string_view arabicSeparator = "\xD9\xAB";
    const TCycleResult day = CalculateCycle(DateOfElapsed(1'234'567));
    TCycleResult largeCount = day;
    largeCount.Elapsed = 12'345'678;
    TCycleResult negativeCount = day;
    negativeCount.Remaining = -1'234;
    TCycleResult largeDigit = day;
    largeDigit.LongCount.Katun = 32;
    TCycleResult negativeDigit = day;
    negativeDigit.LongCount.Kin = -1;
    TCycleResult oddTzolkin = day;
    oddTzolkin.TzolkinNumber = 0;
    TCycleResult oddName = day;
    oddName.DayNameIndex = 21;
    TCycleResult negativePercent = day;
    negativePercent.RemainingPercent = -0.5f;
    TCycleResult hugePercent = day;
    hugePercent.ElapsedPercent = 3.0e38f;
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
        {"negative count", negativeCount, "."},
        {"katun 32", largeDigit, "."},
        {"kin -1", negativeDigit, "."},
        {"Tzolkin number 0", oddTzolkin, "."},
        {"day name 21", oddName, "."},
        {"negative per cent", negativePercent, "."},
        {"per cent of 39 digits", hugePercent, ","},
        {"harmonic count 1000", largeHarmonic, "."},
        {"empty separator", day, ""},
    };
    for (const Case& c : cases) {
        const TResultTexts plain = plain::FormatResults(c.result, c.separator);
        EXPECT_EQ(Written(c.result, c.separator, '|'), plain::Joined(plain, '|')) << c.name;
        EXPECT_EQ(plain::Joined(FormatResults(c.result, c.separator), '|'),
                  plain::Joined(plain, '|'))
            << c.name;
    }
}

} // namespace
