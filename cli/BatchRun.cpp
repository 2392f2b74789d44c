#include "BatchRun.h"

#include "BatchLine.h"
#include "LineSplitter.h"
#include "Output.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <span>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

namespace {

struct TLine {
    std::string_view text; // empty when tooLong
    bool tooLong = false;
};

struct TLineError {
    std::size_t index; // in the run of lines answered together
    std::string reason;
};

// Answers lines at p, which has room for RoomPerLine each, and returns the end.
char* AnswerLines(char* p, std::span<const TLine> lines, TBatchInput input,
                  std::string_view decimalSeparator, std::vector<TLineError>& errors) {
    std::string error;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line too long is answered as a blank one would be, but is an error.
        const std::string_view text = lines[i].tooLong ? std::string_view() : lines[i].text;
        p = input == TBatchInput::Dates ? AnswerDateLine(p, text, decimalSeparator, error)
                                        : AnswerLongCountLine(p, text, error);
        if (lines[i].tooLong)
            errors.push_back({i, "too long (more than " +
                                     std::to_string(TLineSplitter::MaxLineLength) + " bytes)"});
        else if (!error.empty())
            errors.push_back({i, std::move(error)});
    }
    return p;
}

// Below this many lines in one read, a second thread costs more than it saves; a co-process
// sending a line at a time never sees it.
constexpr std::size_t LinesWorthAThread = 2048;

} // namespace

int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, TBatchInput input,
             std::string_view decimalSeparator, std::string_view programName) {
    TOutput out(outFd);
    TLineSplitter splitter;
    std::size_t linesBefore = 0; // lines answered in earlier reads
    bool anyFailed = false;
    const std::size_t room = MaxAnswerLength + 2 * decimalSeparator.size();

    std::vector<TLine> lines;
    std::string carried; // the one line of a read that began in an earlier read
    const auto collect = [&](std::string_view line, bool tooLong) {
        if (!tooLong && !line.empty() && lines.empty()) {
            carried.assign(line); // it may live in the splitter, which reuses its storage
            line = carried;
        }
        lines.push_back({line, tooLong});
    };
    std::vector<TLineError> errors;
    std::vector<TLineError> secondErrors;
    std::vector<char> second;
    const auto report = [&](const std::vector<TLineError>& found, std::size_t first) {
        for (const TLineError& e : found)
            std::fprintf(err, "%.*s: line %zu: %s\n", int(programName.size()), programName.data(),
                         linesBefore + first + e.index + 1, e.reason.c_str());
        anyFailed = anyFailed || !found.empty();
    };
    // Answers the lines of one read in order; a long run in two halves on two threads.
    const auto answerAll = [&] {
        errors.clear();
        const std::size_t half = lines.size() < LinesWorthAThread ? lines.size() : lines.size() / 2;
        const std::span<const TLine> all(lines);
        std::thread helper;
        char* secondEnd = nullptr;
        if (half < lines.size()) {
            second.resize((lines.size() - half) * room);
            secondErrors.clear();
            helper = std::thread([&] {
                secondEnd = AnswerLines(second.data(), all.subspan(half), input, decimalSeparator,
                                        secondErrors);
            });
        }
        char* const p = out.Reserve(half * room);
        out.Commit(AnswerLines(p, all.first(half), input, decimalSeparator, errors));
        report(errors, 0);
        if (helper.joinable()) {
            helper.join();
            out.Append(std::string_view(second.data(), std::size_t(secondEnd - second.data())));
            report(secondErrors, half);
        }
        linesBefore += lines.size();
        lines.clear();
    };

    const auto chunk = std::make_unique_for_overwrite<char[]>(ReadSize);
    for (;;) {
        if (!out.Flush())
            break;
        const ssize_t n = read(chunk.get(), ReadSize);
        if (n < 0) {
            std::fprintf(err, "%.*s: cannot read standard input: %s\n", int(programName.size()),
                         programName.data(), std::strerror(errno));
            anyFailed = true;
            break;
        }
        if (n == 0) {
            splitter.Finish(collect);
            answerAll();
            out.Flush();
            break;
        }
        splitter.Feed(std::string_view(chunk.get(), static_cast<std::size_t>(n)), collect);
        answerAll();
    }
    if (out.Failed()) {
        std::fprintf(err, "%.*s: cannot write standard output: %s\n", int(programName.size()),
                     programName.data(), std::strerror(out.Error()));
        return 1;
    }
    return anyFailed ? 1 : 0;
}

} // namespace vuzovazu
