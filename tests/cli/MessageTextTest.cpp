#include "cli/MessageText.h"

#include <gtest/gtest.h>

using namespace vuzovazu;

namespace {

TEST(Quoted, escapes_every_byte_a_terminal_could_act_on) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "'abc'"},
        {"", "''"},
        {std::string("a\0b", 3), "'a\\x00b'"},
        {"\x1b[2J", "'\\x1b[2J'"},
        {"tab\there\r\n", "'tab\\there\\r\\n'"},
        {"back\\slash", "'back\\\\slash'"},
        {"\x7f\x80\xff", "'\\x7f\\x80\\xff'"},
        {"caf\xc3\xa9", "'caf\\xc3\\xa9'"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Quoted(in), out);
}

TEST(Quoted, shows_only_a_prefix_of_a_long_text) {
    const std::string text(100'000'000, 'a');
    EXPECT_EQ(Quoted(text), "'" + std::string(QuotedPrefixLength, 'a') + "'...");
    EXPECT_EQ(Quoted(text.substr(0, QuotedPrefixLength)),
              "'" + std::string(QuotedPrefixLength, 'a') + "'");
}

} // namespace
