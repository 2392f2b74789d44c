#include "BatchLine.h"

#include <gtest/gtest.h>

using namespace vuzovazu;

namespace {

struct Line {
    const char* name;
    const char* in;
    const char* out;   // the answer, newline included
    const char* error; // empty when the line converts
};

void PrintTo(const Line& l, std::ostream* os) {
    *os << l.name;
}

// clang-format off
const Line Lines[] = {
    {"last_day",        "10 28 2011 A.D.",   "13.0.0.0.0\t1,872,000\t100.00000%\t0\t0.00000%\t(1/1) 1,872,000\t13  Ahau  (Light, Lord)\n", ""},
    {"tabs_and_blanks", "\t6  18\t3115   bc ", "0.0.0.0.1\t1\t0.00005%\t1,871,999\t99.99995%\tnone\t1  Imix (Alligator)\n", ""},
    {"crlf",            "6 17 3115 B.C.\r",  "0.0.0.0.0\t0\t0.00000%\t1,872,000\t100.00000%\tStart of Cycle\t13  Ahau  (Light, Lord)\n", ""},
    {"after_the_end",   "10 29 2011 ad",     " >  13.0.0.0.0\t\t\t\t\t\t\n", ""},
    {"before_start",    "6 16 3115 BC",      " <  0.0.0.0.0\t\t\t\t\t\t\n", ""},
    {"empty",           "",                  "\t\t\t\t\t\t\n", "expected MONTH DAY YEAR ERA, found 0 fields"},
    {"missing_era",     "1 1 2000",          "\t\t\t\t\t\t\n", "expected MONTH DAY YEAR ERA, found 3 fields"},
    {"extra_field",     "1 1 2000 AD x",     "\t\t\t\t\t\t\n", "expected MONTH DAY YEAR ERA, found more than 4 fields"},
    {"not_integer",     "1 x 2000 AD",       "\t\t\t\t\t\t\n", "'x' is not a valid integer value"},
    {"too_big",         "1 1 2147483648 AD", "\t\t\t\t\t\t\n", "'2147483648' is not a valid integer value"},
    {"unknown_era",     "1 1 2000 CE",       "\t\t\t\t\t\t\n", "'CE' is not an era (A.D., AD, B.C. or BC)"},
};
// clang-format on

class BatchLineOf : public testing::TestWithParam<Line> {};

TEST_P(BatchLineOf, answers_with_exactly_one_line_of_seven_fields) {
    const Line& l = GetParam();
    std::string out = "kept|", error;
    const bool ok = ConvertBatchLine(l.in, ".", out, error);
    EXPECT_EQ(ok, *l.error == '\0');
    EXPECT_EQ(out, std::string("kept|") + l.out);
    EXPECT_EQ(error, l.error);
}

INSTANTIATE_TEST_SUITE_P(Lines, BatchLineOf, testing::ValuesIn(Lines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseEra, accepts_both_spellings_in_any_case) {
    for (const char* ad : {"A.D.", "a.d.", "AD", "ad", "Ad", "A.d."})
        EXPECT_EQ(ParseEra(ad), erAD) << ad;
    for (const char* bc : {"B.C.", "b.c.", "BC", "bc", "bC"})
        EXPECT_EQ(ParseEra(bc), erBC) << bc;
    for (const char* other : {"", "A.D", "AD.", "BCE", "CE", " AD"})
        EXPECT_EQ(ParseEra(other), std::nullopt) << other;
}

} // namespace
