#include "cli/batch/BatchRun.h"

#include "cli/Output.h"
#include "cli/batch/DateAnswer.h"
#include "cli/batch/DateBlock.h"
#include "cli/batch/LineSplitter.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace vuzovazu {

namespace {

constexpr std::size_t ReadSize = std::size_t{1} << 18;
// Each of the output's two buffers: written in the background while the other fills, so that
// the few hand-overs cost nothing next to the lines between them.
constexpr std::size_t OutputSize = std::size_t{1} << 18;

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

// Whether a read returns at once: with input waiting, at its end, or on an error. A regular
// file always does.
bool ReadsAtOnce(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

// A carriage return inside a line most likely ends lines written for old Macs: the whole file
// reads as one line, and the message says why.
constexpr std::string_view CarriageReturnHint =
    " (it holds carriage returns: lines must end with a newline, or a carriage return and a "
    "newline, not a carriage return alone)";

// One run: lines read in chunks and split, date lines in the chunk answered a block at a time
// where they lie, every other line at once, in the order they came.
class TBatchRun {
public:
    TBatchRun(int outFd, std::FILE* err, const TBatchOptions& options, std::string_view program)
        : out_(outFd, OutputSize, TOutput::wrInBackground), err_(err),
          answers_(options.Answers, options.LongCounts), program_(program),
          chunk_(std::make_unique_for_overwrite<char[]>(ReadSize + LineReadAhead)) {}

    int Run(const TReadFunction& read, const TReadyFunction& ready) {
        out_.Append(CsvHeader(answers_.Options));
        for (;;) {
            AnswerBlock(); // the chunk is about to be read over
            // A co-process waits for the answers to what it sent before it sends more: before a
            // read that could wait, everything is written. Input that is there already lets the
            // writing go on behind the reading.
            const bool written = ready && ready() ? out_.StartFlush() : out_.Flush();
            if (!written)
                break;
            const ssize_t n = read(chunk_.get(), ReadSize);
            if (n < 0) {
                std::fprintf(err_, "%.*s: cannot read standard input: %s\n", int(program_.size()),
                             program_.data(), std::strerror(errno));
                anyFailed_ = true;
                break;
            }
            const auto answer = [this](std::string_view line, bool tooLong) {
                Answer(line, tooLong);
            };
            if (n == 0) {
                splitter_.Finish(answer);
                AnswerBlock();
                break;
            }
            // The bytes a line's reader may look at past the last line are set, not left
            // over from an earlier read or never written: the chunk is not cleared as a whole,
            // which a short run, a co-process's line or a fuzzer's input, would mostly pay for.
            std::memset(chunk_.get() + n, 0, LineReadAhead);
            splitter_.Feed(std::string_view(chunk_.get(), static_cast<std::size_t>(n)), answer);
        }
        if (!out_.Flush()) {
            std::fprintf(err_, "%.*s: cannot write standard output: %s\n", int(program_.size()),
                         program_.data(), std::strerror(out_.Error()));
            return 1;
        }
        return anyFailed_ ? 1 : 0;
    }

private:
    // Lines are read where they lie in the chunk, which has room to read past its last line; a
    // line held by the splitter across two reads lies elsewhere.
    bool InChunk(std::string_view line) const {
        const std::less<const char*> before;
        return !before(line.data(), chunk_.get()) && before(line.data(), chunk_.get() + ReadSize);
    }

    // Put inline in the splitter's loop, each line's call would cost a good part of what
    // adding the line to the block costs; the rest is called.
    [[gnu::always_inline]] void Answer(std::string_view line, bool tooLong) {
        if (!answers_.LongCounts && !tooLong && InChunk(line)) {
            block_.Add(line);
            if (block_.Full())
                AnswerBlock();
            return;
        }
        AnswerAlone(line, tooLong);
    }

    [[gnu::noinline]] void AnswerAlone(std::string_view line, bool tooLong) {
        AnswerBlock(); // the lines before this one come first
        ++lineNumber_;
        text_.clear();
        if (tooLong) {
            const std::string tooLongError =
                "too long (more than " + std::to_string(TLineSplitter::MaxLineLength) + " bytes)";
            answers_.AppendTooLong(text_, tooLongError);
            Report(tooLongError, splitter_.TooLongHadCarriageReturns());
        } else {
            answers_.AppendGeneral(text_, line, error_);
            if (!error_.empty())
                Report(error_, HasCarriageReturnInside(line));
        }
        out_.Append(text_);
    }

    // Date lines in the chunk wait in the block until it is full or something else must be
    // answered or read: until then they stay where they are.
    [[gnu::noinline]] void AnswerBlock() {
        if (block_.Empty())
            return;
        const std::size_t before = lineNumber_;
        const std::size_t count = block_.Size();
        char* p = out_.Reserve(count * answers_.Room());
        p = block_.Answer(p, answers_, error_, [&](std::size_t index, const std::string& error) {
            lineNumber_ = before + index + 1;
            Report(error, HasCarriageReturnInside(block_.Line(index)));
        });
        lineNumber_ = before + count;
        out_.Commit(p);
    }

    static bool HasCarriageReturnInside(std::string_view line) {
        return !line.empty() && line.find('\r') < line.size() - 1;
    }

    void Report(std::string_view what, bool carriageReturnsInside) {
        const std::string_view hint = carriageReturnsInside ? CarriageReturnHint : "";
        std::fprintf(err_, "%.*s: line %zu: %.*s%.*s\n", int(program_.size()), program_.data(),
                     lineNumber_, int(what.size()), what.data(), int(hint.size()), hint.data());
        anyFailed_ = true;
    }

    TOutput out_;
    std::FILE* err_;
    const TBatchAnswers answers_;
    std::string_view program_;
    // Cleared once, so that nothing is ever read from memory that was never written.
    std::unique_ptr<char[]> chunk_;
    TLineSplitter splitter_;
    TDateBlock block_;
    std::string text_, error_;
    std::size_t lineNumber_ = 0;
    bool anyFailed_ = false;
};

} // namespace

int RunBatch(int inFd, int outFd, std::FILE* err, const TBatchOptions& options,
             std::string_view programName) {
    return RunBatch([inFd](char* buffer, std::size_t size) { return ReadSome(inFd, buffer, size); },
                    outFd, err, options, programName, [inFd] { return ReadsAtOnce(inFd); });
}

int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, const TBatchOptions& options,
             std::string_view programName, const TReadyFunction& ready) {
    return TBatchRun(outFd, err, options, programName).Run(read, ready);
}

} // namespace vuzovazu
