#pragma once

#include "cli/Answers.h"

#include <cstdio>
#include <functional>
#include <string_view>
#include <sys/types.h>

namespace vuzovazu {

// What a batch run reads and how it answers.
struct TBatchOptions {
    TAnswerOptions Answers;  // a batch answers in tsv, csv or json, never in captioned text
    bool LongCounts = false; // lines are Long Counts instead of dates
};

// Answers every line read from inFd on outFd: one line (in csv and json one for each
// correlation), after the csv header. Reasons for unreadable lines go to err as
// "PROGRAM: line N: ...". Output waiting in the buffer is written before each read that could
// block, so a co-process gets each answer at once. The first failure to write ends the run
// without reading further. Returns the exit status: 0, or 1 when a line could not be read or
// the output could not be written.
int RunBatch(int inFd, int outFd, std::FILE* err, const TBatchOptions& options,
             std::string_view programName);

// The same, reading through read, which behaves as read(2) does.
using TReadFunction = std::function<ssize_t(char* buffer, std::size_t size)>;
int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, const TBatchOptions& options,
             std::string_view programName);

} // namespace vuzovazu
