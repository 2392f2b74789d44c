#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace vuzovazu {

enum class TBatchInput { Dates, LongCounts };

// Answers every line read from inFd with one line on outFd; reasons for unreadable lines go
// to err as "PROGRAM: line N: ...". Output waiting in the buffer is written before each read
// that could block, so a co-process gets each answer at once. The first failure to write
// ends the run without reading further. Returns the exit status: 0, or 1 when a line could
// not be read or the output could not be written.
int RunBatch(int inFd, int outFd, std::FILE* err, TBatchInput input,
             std::string_view decimalSeparator, std::string_view programName);

// The same, reading through read, which behaves as read(2) does.
using TReadFunction = std::function<ssize_t(char* buffer, std::size_t size)>;
int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, TBatchInput input,
             std::string_view decimalSeparator, std::string_view programName);

// Answers in another form than the default lines: Answer appends the answer to one line and
// sets error when the line cannot be read; Fail appends the answer to a line that is too long.
struct TLineAnswers {
    std::function<void(std::string_view line, std::string& out, std::string& error)> Answer;
    std::function<void(std::string_view error, std::string& out)> Fail;
};

struct TAnswerShape;

// RunBatch with every line answered by answers, after header; with shape, the date lines the
// batch engine reads are answered in that shape, and only the others by answers.
int RunBatch(int inFd, int outFd, std::FILE* err, const TLineAnswers& answers,
             std::string_view header, std::string_view programName,
             const TAnswerShape* shape = nullptr);
int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, const TLineAnswers& answers,
             std::string_view header, std::string_view programName,
             const TAnswerShape* shape = nullptr);

} // namespace vuzovazu
