// Any input stream, read in pieces of random sizes: the answers, the messages and the exit
// status are those of reading it whole, and there is one answer line per input line.

#include "cli/batch/BatchRun.h"
#include "cli/batch/LineSplitter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using namespace vuzovazu;

namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
    bool operator==(const Outcome&) const = default;
};

std::string Contents(int fd) {
    std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
    if (::pread(fd, all.data(), all.size(), 0) != static_cast<ssize_t>(all.size()))
        std::abort();
    return all;
}

// pieces: sizes of the reads, taken in turn; 0 means "as much as fits".
Outcome Run(std::string_view input, std::string_view pieces, bool longCounts) {
    static const int outFd = ::memfd_create("answers", 0);
    if (::ftruncate(outFd, 0) != 0 || ::lseek(outFd, 0, SEEK_SET) != 0)
        std::abort();
    char* messages = nullptr;
    std::size_t messagesSize = 0;
    std::FILE* err = ::open_memstream(&messages, &messagesSize);
    std::size_t turn = 0;
    const auto read = [&](char* buffer, std::size_t size) -> ssize_t {
        std::size_t n = input.size();
        if (!pieces.empty()) {
            const auto piece = static_cast<unsigned char>(pieces[turn++ % pieces.size()]);
            if (piece != 0)
                n = std::min<std::size_t>(n, piece);
        }
        n = std::min(n, size);
        std::copy_n(input.data(), n, buffer);
        input.remove_prefix(n);
        return static_cast<ssize_t>(n);
    };
    Outcome outcome;
    TBatchOptions options;
    options.Answers.Format = TFormat::Tsv;
    options.LongCounts = longCounts;
    outcome.status = RunBatch(read, outFd, err, options, "t");
    std::fclose(err);
    outcome.err.assign(messages, messagesSize);
    std::free(messages);
    outcome.out = Contents(outFd);
    return outcome;
}

std::size_t Lines(std::string_view input) {
    if (input.starts_with("\xEF\xBB\xBF"))
        input.remove_prefix(3);
    const auto newlines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
    return newlines + (!input.empty() && input.back() != '\n' ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // First byte: how many piece sizes follow; then the sizes; the rest is the stream.
    const std::size_t count = std::min<std::size_t>(data[0] % 16 + 1, size - 1);
    const std::string_view pieces(reinterpret_cast<const char*>(data + 1), count);
    const std::string_view input(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);
    for (const bool longCounts : {false, true}) {
        const Outcome whole = Run(input, {}, longCounts);
        const Outcome pieced = Run(input, pieces, longCounts);
        if (!(whole == pieced))
            std::abort();
        if (static_cast<std::size_t>(std::count(whole.out.begin(), whole.out.end(), '\n')) !=
            Lines(input))
            std::abort();
    }
    return 0;
}
