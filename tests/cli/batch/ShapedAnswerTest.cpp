// The batch engine's csv, json and side-by-side answers against the plain answers, which
// share no writer with them.

#include "cli/batch/ShapedAnswer.h"

#include "cli/DateWords.h"
#include "cycle/LongCount.h"

#include <gtest/gtest.h>

#include <string>

using namespace vuzovazu;

namespace {

TAnswerOptions Options(TFormat format, bool calendarRound,
                       std::initializer_list<const char*> correlations) {
    TAnswerOptions o;
    o.Format = format;
    o.CalendarRound = calendarRound;
    o.Correlations.clear();
    std::string error;
    for (const char* name : correlations)
        o.Correlations.push_back(*ParseCorrelation(name, error));
    o.CorrelationsGiven = true;
    o.DecimalSeparator = ",";
    return o;
}

// Every day within `near` of either end of the program's cycle, and every step-th day between:
// a calendar round (18,980 days) of consecutive days takes every Haab and Tzolkin text, and
// the ends every length of number. Under GMT the last 420 days lie beyond its end, under
// Spinden all of them.
void ExpectSameAnswers(const TAnswerOptions& o, std::int32_t near, std::int32_t step) {
    TAnswerShape shape = ShapeOf(o);
    for (std::int32_t elapsed = -1000; elapsed <= CycleLength + 1000;
         elapsed += elapsed < near || elapsed > CycleLength - near ? 1 : step) {
        const TCycleInput date = DateOfDay(std::int64_t{CycleStartDay} + elapsed);
        std::string line = DateText(date);
        if (elapsed % 3 == 0)
            line.resize(line.size() - 5); // and lines without an era, for A.D. dates
        TCycleInput read;
        std::string error;
        ASSERT_TRUE(ReadDateLine(line, read, error)) << line;
        std::string plain, shaped;
        AppendDateAnswer(plain, read, o);
        ASSERT_TRUE(AppendShapedDateAnswer(shaped, line, shape)) << line;
        ASSERT_EQ(shaped, plain) << line;
    }
}

TEST(ShapedAnswer, json_with_two_correlations_and_the_calendar_round) {
    ExpectSameAnswers(Options(TFormat::Json, true, {"gmt", "program"}), 20'000, 13);
}

TEST(ShapedAnswer, csv_and_tsv) {
    ExpectSameAnswers(Options(TFormat::Csv, true, {"spinden"}), 1'000, 61);
    ExpectSameAnswers(Options(TFormat::Csv, false, {"program", "gmt"}), 1'000, 61);
    ExpectSameAnswers(Options(TFormat::Tsv, true, {"gmt", "program"}), 20'000, 61);
    ExpectSameAnswers(Options(TFormat::Tsv, false, {"lounsbury"}), 1'000, 61);
}

TEST(ShapedAnswer, leaves_what_the_plain_reader_refuses_to_the_plain_answers) {
    TAnswerShape shape = ShapeOf(Options(TFormat::Json, false, {"gmt"}));
    for (const char* line : {"2000-03-21", " 3 21 2000", "3 21 2000 CE", "", "x"}) {
        std::string out = "kept";
        EXPECT_FALSE(AppendShapedDateAnswer(out, line, shape)) << line;
        EXPECT_EQ(out, "kept");
    }
}

} // namespace
