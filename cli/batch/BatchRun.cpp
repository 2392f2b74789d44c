#include "cli/batch/BatchRun.h"

#include "cli/Output.h"
#include "cli/batch/DateAnswer.h"
#include "cli/batch/DateBlock.h"
#include "cli/batch/LineSplitter.h"
#include "cli/batch/ShapedAnswer.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace vuzovazu {

namespace {

// Both kinds of run: the default lines, or answers given.
int Run(const TReadFunction& read, int outFd, std::FILE* err, TBatchInput input,
        std::string_view decimalSeparator, const TLineAnswers* answers, std::string_view header,
        std::string_view programName, const TAnswerShape* shape);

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

int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, TBatchInput input,
             std::string_view decimalSeparator, std::string_view programName) {
    return Run(read, outFd, err, input, decimalSeparator, nullptr, "", programName, nullptr);
}

int RunBatch(int inFd, int outFd, std::FILE* err, const TLineAnswers& answers,
             std::string_view header, std::string_view programName, const TAnswerShape* shape) {
    return RunBatch([inFd](char* buffer, std::size_t size) { return ReadSome(inFd, buffer, size); },
                    outFd, err, answers, header, programName, shape);
}

int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, const TLineAnswers& answers,
             std::string_view header, std::string_view programName, const TAnswerShape* shape) {
    return Run(read, outFd, err, TBatchInput::Dates, ".", &answers, header, programName, shape);
}

namespace {

int Run(const TReadFunction& read, int outFd, std::FILE* err, TBatchInput input,
        std::string_view decimalSeparator, const TLineAnswers* answers, std::string_view header,
        std::string_view programName, const TAnswerShape* shape) {
    TOutput out(outFd);
    out.Append(header);
    std::string answerText;
    TLineSplitter splitter;
    std::string error;
    std::size_t lineNumber = 0;
    bool anyFailed = false;
    const std::size_t room =
        shape != nullptr ? ShapedAnswerRoom(*shape) : AnswerRoom + 2 * decimalSeparator.size();
    const std::string TooLong =
        "too long (more than " + std::to_string(TLineSplitter::MaxLineLength) + " bytes)";
    // A carriage return inside a line most likely ends lines written for old Macs: the whole
    // file reads as one line, and the message says why.
    constexpr std::string_view CarriageReturnHint =
        " (it holds carriage returns: lines must end with a newline, or a carriage return and "
        "a newline, not a carriage return alone)";
    const auto reportWithHint = [&](const char* what, bool carriageReturnsInside) {
        std::fprintf(err, "%.*s: line %zu: %s%.*s\n", int(programName.size()), programName.data(),
                     lineNumber, what, carriageReturnsInside ? int(CarriageReturnHint.size()) : 0,
                     CarriageReturnHint.data());
        anyFailed = true;
    };
    const auto report = [&](const char* what, std::string_view line) {
        reportWithHint(what, !line.empty() && line.find('\r') < line.size() - 1);
    };
    const auto reportTooLong = [&] {
        reportWithHint(TooLong.c_str(), splitter.TooLongHadCarriageReturns());
    };
    // Lines are read where they lie in the chunk, which has room to read past its last line.
    // Cleared once, so that nothing is ever read from memory that was never written.
    const auto chunk = std::make_unique<char[]>(ReadSize + LineReadAhead);
    const auto inChunk = [begin = chunk.get()](std::string_view line) {
        const std::less<const char*> before;
        return !before(line.data(), begin) && before(line.data(), begin + ReadSize);
    };
    // Date lines in the chunk wait in the block until it is full or something else must be
    // answered or read: until then they stay where they are.
    TDateBlock block;
    const auto answerBlock = [&] {
        if (block.Empty())
            return;
        const std::size_t before = lineNumber;
        const std::size_t count = block.Size();
        char* p = out.Reserve(count * room);
        const auto onError = [&](std::size_t index, const std::string& lineError) {
            lineNumber = before + index + 1;
            report(lineError.c_str(), block.Line(index));
        };
        if (shape != nullptr) {
            const auto refused = [&](char* q, std::string_view line, std::string& lineError) {
                answerText.clear();
                lineError.clear();
                answers->Answer(line, answerText, lineError);
                // The plain answer has the bytes the shaped one would have, or is a shorter
                // row for an error: it fits the room kept for the line.
                std::memcpy(q, answerText.data(), answerText.size());
                return q + answerText.size();
            };
            p = block.AnswerShaped(p, *shape, error, refused, onError);
        } else {
            p = block.Answer(p, decimalSeparator, error, onError);
        }
        lineNumber = before + count;
        out.Commit(p);
    };
    const auto answer = [&](std::string_view line, bool tooLong) {
        const bool dates = input == TBatchInput::Dates && (answers == nullptr || shape != nullptr);
        if (answers != nullptr && !(dates && !tooLong && inChunk(line))) {
            answerBlock(); // the lines before this one come first
            ++lineNumber;
            answerText.clear();
            error.clear();
            if (tooLong)
                answers->Fail(TooLong, answerText);
            else
                answers->Answer(line, answerText, error);
            out.Append(answerText);
            if (tooLong)
                reportTooLong();
            else if (!error.empty())
                report(error.c_str(), line);
            return;
        }
        if (dates && !tooLong && inChunk(line)) {
            block.Add(line);
            if (block.Full())
                answerBlock();
            return;
        }
        answerBlock(); // the lines before this one come first
        ++lineNumber;
        char* p = out.Reserve(room);
        // A line too long is answered as a blank one would be, but is an error.
        if (tooLong)
            line = std::string_view();
        if (input == TBatchInput::LongCounts)
            p = AnswerLongCountLine(p, line, error);
        else // held by the splitter, across two reads
            p = AnswerDateLine(p, line, decimalSeparator, error);
        out.Commit(p);
        if (tooLong)
            reportTooLong();
        else if (!error.empty())
            report(error.c_str(), line);
    };

    for (;;) {
        answerBlock(); // the chunk is about to be read over, and a co-process waits for them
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
            splitter.Finish(answer);
            answerBlock();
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

} // namespace

} // namespace vuzovazu
