#include "cycle/ResultTexts.h"
#include "cycle/Cycle.h"
#include "tests/WalkedDays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

using namespace vuzovazu;

namespace {

// The first day of the cycle plus elapsed days, typed as an overflowing day of 17 June 3115 B.C.
TCycleResult AtElapsed(std::int32_t elapsed) {
    return CalculateCycle({6, 17 + elapsed, 3115, erBC});
}

struct CycleEnd {
    const char* name;
    TCycleInput input;
    std::array<const char*, ResultFieldCount> texts;
};

void PrintTo(const CycleEnd& e, std::ostream* os) {
    *os << e.name;
}

class TextsOf : public testing::TestWithParam<CycleEnd> {};

TEST_P(TextsOf, fill_all_seven_fields) {
    const TResultTexts t = FormatResults(CalculateCycle(GetParam().input));
    for (std::size_t f = 0; f < ResultFieldCount; ++f)
        EXPECT_EQ(FieldText(t, TResultField(f)), GetParam().texts[f]) << "field " << f;
}

INSTANTIATE_TEST_SUITE_P(
    CycleEnds, TextsOf,
    testing::Values(CycleEnd{"last_day",
                             {10, 28, 2011, erAD},
                             {"13.0.0.0.0", "1,872,000", "100.00000%", "0", "0.00000%",
                              "(1/1) 1,872,000", "13  Ahau  (Light, Lord)"}},
                    CycleEnd{"first_day",
                             {6, 17, 3115, erBC},
                             {"0.0.0.0.0", "0", "0.00000%", "1,872,000", "100.00000%",
                              "Start of Cycle", "13  Ahau  (Light, Lord)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultTexts, second_day_and_a_harmonic_of_three_parts) {
    const TResultTexts second = FormatResults(AtElapsed(1));
    EXPECT_EQ(second.Harmonic, "none");
    EXPECT_EQ(second.Tzolkin, "1  Imix (Alligator)");
    EXPECT_EQ(FormatResults(AtElapsed(14625 * 3)).Harmonic, "(3/128) 14,625");
    EXPECT_EQ(FormatResults(AtElapsed(936000)).Harmonic, "(1/2) 936,000");
}

// Results made by hand, not by the calculation, may hold any Long Count digit, Tzolkin number
// and name index; the text is still each number as it is and a name from the list.
TEST(ResultTexts, digits_no_calculation_gives_are_written_as_they_stand) {
    TCycleResult r = AtElapsed(1);
    r.LongCount.Katun = 32;
    EXPECT_EQ(FormatResults(r).GreatCycle, "0.32.0.0.1");
    r.LongCount.Katun = 31;
    EXPECT_EQ(FormatResults(r).GreatCycle, "0.31.0.0.1");
    r.LongCount.Kin = -1;
    EXPECT_EQ(FormatResults(r).GreatCycle, "0.31.0.0.-1");
    r = AtElapsed(1);
    r.TzolkinNumber = 14;
    EXPECT_EQ(FormatResults(r).Tzolkin, "14  Imix (Alligator)");
    r.TzolkinNumber = 0;
    r.DayNameIndex = 21; // taken modulo the twenty names
    EXPECT_EQ(FormatResults(r).Tzolkin, "0  Ik (Wind)");
    r.TzolkinNumber = -7;
    r.DayNameIndex = 19;
    EXPECT_EQ(FormatResults(r).Tzolkin, "-7  Ahau  (Light, Lord)");
}

struct Percent {
    std::int32_t elapsed;
    const char* elapsedText;
    const char* remainingText;
};

void PrintTo(const Percent& p, std::ostream* os) {
    *os << "elapsed " << p.elapsed;
}

class PercentOf : public testing::TestWithParam<Percent> {};

// Values worked out with exact rational arithmetic, rounding to the 64-bit and 24-bit
// significands by hand. Where float rounding moves the fifth decimal (22, 113, 183) the
// exact quotient would print one less in the remaining per cent.
TEST_P(PercentOf, prints_the_rounded_float_with_five_decimals) {
    const TResultTexts t = FormatResults(AtElapsed(GetParam().elapsed));
    EXPECT_EQ(t.ElapsedPercent, GetParam().elapsedText);
    EXPECT_EQ(t.RemainingPercent, GetParam().remainingText);
}

INSTANTIATE_TEST_SUITE_P(
    Elapsed, PercentOf,
    testing::Values(Percent{1, "0.00005%", "99.99995%"}, Percent{2, "0.00011%", "99.99989%"},
                    Percent{22, "0.00118%", "99.99883%"}, Percent{113, "0.00604%", "99.99397%"},
                    Percent{183, "0.00978%", "99.99023%"}, Percent{187, "0.00999%", "99.99001%"},
                    Percent{43875, "2.34375%", "97.65625%"},
                    Percent{936000, "50.00000%", "50.00000%"},
                    Percent{1234567, "65.94909%", "34.05091%"},
                    Percent{1871999, "99.99995%", "0.00005%"}));

TEST(ResultTexts, outside_the_cycle_only_the_range_message) {
    const TResultTexts before = FormatResults(CalculateCycle({6, 16, 3115, erBC}));
    const TResultTexts after = FormatResults(CalculateCycle({10, 29, 2011, erAD}));
    EXPECT_EQ(before.GreatCycle, " <  0.0.0.0.0");
    EXPECT_EQ(after.GreatCycle, " >  13.0.0.0.0");
    for (std::size_t f = rfElapsedKin; f < ResultFieldCount; ++f) {
        EXPECT_EQ(FieldText(before, TResultField(f)), "");
        EXPECT_EQ(FieldText(after, TResultField(f)), "");
    }
}

TEST(ResultTexts, comma_separator_only_changes_the_per_cent) {
    const TResultTexts t = FormatResults(AtElapsed(1234567), ",");
    EXPECT_EQ(t.ElapsedKin, "1,234,567");
    EXPECT_EQ(t.ElapsedPercent, "65,94909%");
    EXPECT_EQ(t.RemainingKin, "637,433");
    EXPECT_EQ(t.RemainingPercent, "34,05091%");
}

TEST(GroupThousands, inserts_a_comma_every_three_digits_from_the_right) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"0", "0"},
        {"12", "12"},
        {"999", "999"},
        {"1000", "1,000"},
        {"14625", "14,625"},
        {"936000", "936,000"},
        {"1872000", "1,872,000"},
        {"2147483647", "2,147,483,647"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(GroupThousands(in), out) << in;
}

TEST(FormatPercent, rounds_the_exact_float_half_away_from_zero) {
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.0f, ".", "0.00000"},
        {0.015625f, ".", "0.01563"}, // exactly half: away from zero, not to even
        {-0.015625f, ".", "-0.01563"},
        {0.0078125f, ".", "0.00781"},
        {0.000015f, ".", "0.00001"}, // the float is just below 0.000015
        {1.000005f, ".", "1.00001"}, // the float is just above 1.000005
        {100.0f, ".", "100.00000"},
        {12345.678f, ",", "12345,67773"},
        {-0.000001f, ".", "0.00000"},
    };
    for (const auto& [value, separator, text] : cases)
        EXPECT_EQ(FormatPercent(value, separator), text) << value;
}

// Every text the window shows for every day of the cycle, recorded as one digest: the same on
// every architecture, compiler and set of floating-point flags, which CI checks by running
// this test for other architectures under emulation. FNV-1a over the texts, each ended by a
// zero byte. A build that walks a sample of the days has the digest of the sample recorded.
TEST(FormatResults, every_day_of_the_cycle_gives_the_recorded_texts) {
    constexpr std::pair<std::int64_t, std::uint64_t> recorded[] = {{1, 0x7db0'cd79'df2e'1754u},
                                                                   {16, 0xd8d3'ea28'929e'0b0cu}};
    const auto* expected = std::find_if(std::begin(recorded), std::end(recorded),
                                        [](const auto& r) { return r.first == test::WalkStride; });
    if (expected == std::end(recorded))
        GTEST_SKIP() << "no digest is recorded for a walk of one run of days in "
                     << test::WalkStride;
    std::uint64_t digest = 0xcbf2'9ce4'8422'2325;
    const auto add = [&digest](std::string_view text) {
        for (const char c : text)
            digest = (digest ^ static_cast<std::uint8_t>(c)) * 0x100'0000'01b3;
        digest *= 0x100'0000'01b3;
    };
    for (const std::int32_t elapsed : test::WalkedDays(0, CycleLength)) {
        const TResultTexts texts = FormatResults(AtElapsed(elapsed), ",");
        for (const TResultFieldInfo& field : ResultFields)
            add(FieldText(texts, field.Field));
    }
    EXPECT_EQ(digest, expected->second);
}

} // namespace
