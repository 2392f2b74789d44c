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
// "PROGRAM: line N: ...". The output is written on a thread of its own, while the next lines
// are answered; all of it is written before each read that could block, so a co-process gets
// each answer at once. The first failure to write ends the run: nothing more is read once it
// is known, which it is before any read that could block and otherwise within one buffer.
// Returns the exit status: 0, or 1 when a line could not be read or the output could not be
// written.
int RunBatch(int inFd, int outFd, std::FILE* err, const TBatchOptions& options,
             std::string_view programName);

// The same, reading through read, which behaves as read(2) does. ready tells whether a read
// would return at once; without it every read is taken for one that could block.
using TReadFunction = std::function<ssize_t(char* buffer, std::size_t size)>;
using TReadyFunction = std::function<bool()>;
int RunBatch(const TReadFunction& read, int outFd, std::FILE* err, const TBatchOptions& options,
             std::string_view programName, const TReadyFunction& ready = {});

} // namespace vuzovazu
