// Lines come out the same however the stream is cut into reads, and a line too long is
// reported without being kept.

#include "cli/batch/LineSplitter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace vuzovazu;

namespace {

// "<line>" per line, "!" for a line too long.
std::vector<std::string> Split(const std::string& stream, std::size_t piece) {
    std::vector<std::string> lines;
    const auto sink = [&](std::string_view line, bool tooLong) {
        lines.push_back(tooLong ? "!" : "<" + std::string(line) + ">");
    };
    TLineSplitter splitter;
    for (std::size_t at = 0; at < stream.size(); at += piece)
        splitter.Feed(std::string_view(stream).substr(at, piece), sink);
    splitter.Finish(sink);
    return lines;
}

struct Case {
    const char* name;
    std::string stream;
    std::vector<std::string> lines;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const std::string Long(TLineSplitter::MaxLineLength, 'x');

class SplitterOn : public testing::TestWithParam<Case> {};

TEST_P(SplitterOn, gives_the_same_lines_for_every_size_of_read) {
    const Case& c = GetParam();
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                              std::size_t{4096}, c.stream.size() + 1})
        EXPECT_EQ(Split(c.stream, piece), c.lines) << "reads of " << piece << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Streams, SplitterOn,
    testing::Values(Case{"plain_lines", "a\nb\n", {"<a>", "<b>"}},
                    Case{"last_line_without_newline", "a\nb", {"<a>", "<b>"}},
                    Case{"empty_lines_count", "\n\na\n", {"<>", "<>", "<a>"}},
                    Case{"byte_order_mark_skipped",
                         "\xEF\xBB\xBF"
                         "a\n",
                         {"<a>"}},
                    Case{"only_a_byte_order_mark", "\xEF\xBB\xBF", {}},
                    Case{"mark_only_at_the_start",
                         "a\n\xEF\xBB\xBF"
                         "b\n",
                         {"<a>", "<\xEF\xBB\xBF"
                                 "b>"}},
                    Case{"partial_mark_is_text",
                         "\xEF\xBB"
                         "a\n",
                         {"<\xEF\xBB"
                          "a>"}},
                    Case{"partial_mark_at_the_end", "\xEF", {"<\xEF>"}},
                    Case{"longest_line_kept", Long + "\nb\n", {"<" + Long + ">", "<b>"}},
                    Case{"one_byte_too_long", Long + "y\nb\n", {"!", "<b>"}},
                    Case{"too_long_at_the_end", Long + "yz", {"!"}},
                    // A carriage return before the newline is no part of the text.
                    Case{"longest_line_with_crlf", Long + "\r\nb\n", {"<" + Long + "\r>", "<b>"}},
                    Case{"longest_line_with_cr_at_the_end", Long + "\r", {"<" + Long + "\r>"}},
                    Case{"one_byte_too_long_with_crlf", Long + "y\r\nb\n", {"!", "<b>"}},
                    Case{"two_carriage_returns_too_long", Long + "\r\r\nb\n", {"!", "<b>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file whose lines end with a carriage return alone reads as one line; the splitter tells
// that such a line held them, whether it was kept across reads or passed over in one.
TEST(LineSplitter, tells_whether_a_line_too_long_held_carriage_returns) {
    for (const std::size_t piece : {std::size_t{7}, std::size_t{1} << 16}) {
        for (const bool crOnly : {false, true}) {
            std::string text;
            while (text.size() < 2 * TLineSplitter::MaxLineLength)
                text += crOnly ? "1 1 2000\r" : "1 1 2000 ";
            text += "\r\n";
            TLineSplitter splitter;
            bool tooLong = false;
            for (std::size_t at = 0; at < text.size(); at += piece)
                splitter.Feed(std::string_view(text).substr(at, piece),
                              [&](std::string_view, bool t) { tooLong = t; });
            EXPECT_TRUE(tooLong);
            EXPECT_EQ(splitter.TooLongHadCarriageReturns(), crOnly) << piece;
        }
    }
}

TEST(LineSplitter, holds_no_more_than_one_line_limit_of_a_line_without_end) {
    TLineSplitter splitter;
    std::size_t lines = 0;
    const std::string block(1 << 16, 'z');
    for (int i = 0; i < 1600; ++i) // 100 MiB without a newline
        splitter.Feed(block, [&](std::string_view, bool) { ++lines; });
    bool tooLong = false;
    splitter.Finish([&](std::string_view, bool t) {
        ++lines;
        tooLong = t;
    });
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(tooLong);
}

} // namespace

namespace {

// Every newline, in order, wherever it falls among the blocks searched at once: at their first
// and last byte, in the bytes left after the last whole block, many in one block or none.
TEST(NewlineFinder, finds_every_newline_in_order_wherever_it_falls) {
    std::mt19937 random(64);
    for (std::size_t length = 0; length <= 200; ++length) {
        for (const int percent : {0, 5, 30, 100}) {
            std::string text(length, 'x');
            for (char& c : text)
                if (int(random() % 100) < percent)
                    c = '\n';
            std::vector<std::size_t> expected;
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == '\n')
                    expected.push_back(i);
            std::vector<std::size_t> found;
            TNewlineFinder finder(text);
            for (const char* newline; (newline = finder.Next()) != nullptr;)
                found.push_back(std::size_t(newline - text.data()));
            ASSERT_EQ(found, expected) << "length " << length << ", " << percent << "% newlines";
        }
    }
}

} // namespace
