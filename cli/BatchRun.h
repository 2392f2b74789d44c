#pragma once

#include <cstdio>
#include <string_view>

namespace vuzovazu {

// Converts every line read from inFd and writes one answer line per input line to outFd;
// reasons for unreadable lines go to err as "line N: ...". Returns the exit status:
// 0, or 1 when any line failed or the output could not be written.
int RunBatch(int inFd, int outFd, std::FILE* err, std::string_view decimalSeparator,
             std::string_view programName);

} // namespace vuzovazu
