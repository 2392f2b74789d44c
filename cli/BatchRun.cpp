/*
 * Runs a whole input stream through the converter. Chunks of bytes from a read function go to a
 * line splitter, which calls back with each line; the callback writes the answer into the output
 * buffer and reports a failed line on err. Output is flushed before every read, so the answers to
 * one chunk go out before the run waits for the next. A bad line only changes the exit status,
 * while a read or write failure ends the run.
 */
#include "BatchRun.h"

#include "BatchLine.h"
#include "LineSplitter.h"
#include "Output.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace vuzovazu {

namespace {

constexpr std::size_t ReadSize = std::size_t{1} << 18;

// Waits for a non-blocking descriptor instead of taking EAGAIN for an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return n;
        // The timeout of -1 waits without limit; the result is not looked at, since the next read
        // tells the state.
        pollfd ready{fd, POLLIN, 0};
        ::poll(&ready, 1, -1);
    }
}

} // namespace

int RunBatch(int inFd, int outFd, std::FILE* err, TBatchInput input,
             std::string_view decimalSeparator, std::string_view programName) {
    return RunBatch([inFd](char* buffer, std::size_t size) { return ReadSome(inFd, buffer, size); },
                    outFd, err, input, decimalSeparator, programName);
}

int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, TBatchInput input,
             std::string_view decimalSeparator, std::string_view programName) {
    TOutput out(outFd);
    TLineSplitter splitter;
    std::string error;
    std::size_t lineNumber = 0;
    bool anyFailed = false;
    // The answer functions get a bare pointer and no size, so this room has to cover their longest
    // output, separators included.
    const std::size_t room = MaxAnswerLength + 2 * decimalSeparator.size();
    const std::string TooLong =
        "too long (more than " + std::to_string(TLineSplitter::MaxLineLength) + " bytes)";
    const auto report = [&](const char* what) {
        std::fprintf(err, "%.*s: line %zu: %s\n", int(programName.size()), programName.data(),
                     lineNumber, what);
        anyFailed = true;
    };
    const auto answer = [&](std::string_view line, bool tooLong) {
        // Counted before anything is reported, so the first line is 1; blank and overlong lines
        // count too.
        ++lineNumber;
        char* p = out.Reserve(room);
        // A line too long is answered as a blank one would be, but is an error.
        p = input == TBatchInput::Dates
                ? AnswerDateLine(p, tooLong ? std::string_view() : line, decimalSeparator, error)
                : AnswerLongCountLine(p, tooLong ? std::string_view() : line, error);
        out.Commit(p);
        if (tooLong)
            report(TooLong.c_str());
        else if (!error.empty())
            report(error.c_str());
    };

    const auto chunk = std::make_unique_for_overwrite<char[]>(ReadSize);
    for (;;) {
        if (!out.Flush())
            break;
        const ssize_t n = read(chunk.get(), ReadSize);
        // A read function must leave errno set when it returns a negative number, and return 0
        // only at the end of input.
        if (n < 0) {
            std::fprintf(err, "%.*s: cannot read standard input: %s\n", int(programName.size()),
                         programName.data(), std::strerror(errno));
            anyFailed = true;
            break;
        }
        if (n == 0) {
            splitter.Finish(answer);
            // The result can be ignored here, because Failed() is asked after the loop.
            out.Flush();
            break;
        }
        splitter.Feed(std::string_view(chunk.get(), static_cast<std::size_t>(n)), answer);
    }
    if (out.Failed()) {
        std::fprintf(err, "%.*s: cannot write standard output: %s\n", int(programName.size()),
                     programName.data(), std::strerror(out.Error()));
        return 1;
    }
    return anyFailed ? 1 : 0;
}

} // namespace vuzovazu
