// Any line: exactly one answer line of exactly seven fields comes back.

#include "BatchLine.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n')); // the reader splits lines before they get here
    std::string out, error;
    vuzovazu::ConvertBatchLine(line, ",", out, error);
    if (out.empty() || out.back() != '\n' || std::count(out.begin(), out.end(), '\n') != 1 ||
        std::count(out.begin(), out.end(), '\t') != 6)
        std::abort();
    return 0;
}
