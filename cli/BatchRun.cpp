#include "BatchRun.h"

#include "BatchLine.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace vuzovazu {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

int RunBatch(int inFd, int outFd, std::FILE* err, std::string_view decimalSeparator,
             std::string_view programName) {
    std::string pending; // input read but not yet ended by a newline
    std::string out;
    std::string error;
    out.reserve(ChunkSize + 4096);
    std::size_t lineNumber = 0;
    bool anyFailed = false;
    bool writeFailed = false;

    const auto convert = [&](std::string_view line) {
        ++lineNumber;
        if (!ConvertBatchLine(line, decimalSeparator, out, error)) {
            anyFailed = true;
            std::fprintf(err, "%.*s: line %zu: %s\n", int(programName.size()), programName.data(),
                         lineNumber, error.c_str());
        }
        if (out.size() >= ChunkSize) {
            writeFailed = writeFailed || !WriteAll(outFd, out);
            out.clear();
        }
    };

    std::string chunk(ChunkSize, '\0');
    for (;;) {
        const ssize_t n = ::read(inFd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            std::fprintf(err, "%.*s: cannot read standard input: %s\n", int(programName.size()),
                         programName.data(), std::strerror(errno));
            anyFailed = true;
            break;
        }
        if (n == 0)
            break;
        std::string_view data(chunk.data(), static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = data.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                convert(data.substr(0, eol));
            } else {
                pending.append(data.substr(0, eol));
                convert(pending);
                pending.clear();
            }
            data.remove_prefix(eol + 1);
        }
        pending.append(data);
    }
    if (!pending.empty())
        convert(pending); // a last line without its newline
    writeFailed = writeFailed || !WriteAll(outFd, out);
    if (writeFailed)
        std::fprintf(err, "%.*s: cannot write standard output: %s\n", int(programName.size()),
                     programName.data(), std::strerror(errno));
    return anyFailed || writeFailed ? 1 : 0;
}

} // namespace vuzovazu
