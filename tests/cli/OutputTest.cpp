// Buffered output, written in line or on a thread of its own: every byte arrives once and in
// order across many buffers, the first failure is reported and ends the writing, and a flush
// started in the background reaches the reader without anything more being asked of it.

#include "cli/Output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using namespace vuzovazu;

namespace {

constexpr TOutput::TWriting Writings[] = {TOutput::wrInLine, TOutput::wrInBackground};

std::string Contents(int fd) {
    std::string text(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(::pread(fd, text.data(), text.size(), 0), ssize_t(text.size()));
    return text;
}

// Pieces of every size up to twice a buffer, some through Reserve and Commit, some appended,
// some larger than the buffer; flushes started and waited for on the way.
TEST(Output, writes_every_byte_once_and_in_order) {
    for (const TOutput::TWriting writing : Writings) {
        const int fd = ::memfd_create("out", 0);
        std::string expected;
        {
            TOutput out(fd, 1024, writing);
            for (std::size_t i = 0; i < 3000; ++i) {
                const std::string piece(i % 2100, char('a' + i % 26));
                if (i % 2 == 0) {
                    out.Append(piece);
                } else {
                    char* p = out.Reserve(piece.size());
                    piece.copy(p, piece.size());
                    out.Commit(p + piece.size());
                }
                expected += piece;
                if (i % 97 == 0) {
                    EXPECT_TRUE(out.StartFlush());
                }
                if (i % 211 == 0) {
                    EXPECT_TRUE(out.Flush());
                }
            }
            EXPECT_TRUE(out.Flush());
            EXPECT_TRUE(Contents(fd) == expected) << writing;
        }
        ::close(fd);
    }
}

TEST(Output, reports_the_first_failure_and_writes_nothing_after) {
    for (const TOutput::TWriting writing : Writings) {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        TOutput out(full, 256, writing);
        for (int i = 0; i < 100; ++i)
            out.Append(std::string(100, 'x')); // buffers handed on, the failure found on the way
        EXPECT_FALSE(out.Flush()) << writing;
        EXPECT_TRUE(out.Failed());
        EXPECT_EQ(out.Error(), ENOSPC);
        out.Append("more");
        EXPECT_FALSE(out.StartFlush());
        EXPECT_FALSE(out.Flush());
        EXPECT_EQ(out.Error(), ENOSPC);
        ::close(full);
    }
}

// The reader of a pipe gets what was handed over while the writer does nothing more; in the
// background the writer goes on at once, even while the pipe is too full to take it all.
TEST(Output, a_started_flush_reaches_the_reader_by_itself) {
    for (const TOutput::TWriting writing : Writings) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const std::string answer = "1.2.3.4.5\n";
        TOutput out(ends[1], 1 << 16, writing);
        out.Append(answer);
        EXPECT_TRUE(out.StartFlush());
        std::string got(answer.size(), '\0');
        EXPECT_EQ(::read(ends[0], got.data(), got.size()), ssize_t(answer.size())) << writing;
        EXPECT_EQ(got, answer);
        if (writing == TOutput::wrInBackground) {
            // Four times what a pipe holds by default: handed over, then read from here.
            const std::string much(1 << 18, 'y');
            out.Append(much);
            EXPECT_TRUE(out.StartFlush());
            std::string read;
            char piece[4096];
            while (read.size() < much.size()) {
                const ssize_t n = ::read(ends[0], piece, sizeof piece);
                ASSERT_GT(n, 0);
                read.append(piece, std::size_t(n));
            }
            EXPECT_TRUE(read == much);
        }
        EXPECT_TRUE(out.Flush());
        ::close(ends[0]);
        ::close(ends[1]);
    }
}

} // namespace
