// The floor for the batch tool: the least any converter must do with the same input and output.
// Reads lines, parses the three integers of each, and writes a ready-made line as long as the
// tool's average answer, with the same buffer sizes as the tool. No calculation, no text.
//
//   batch_floor LENGTH < dates > answers

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* ParseInteger(const char* p, const char* end, long& value) {
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    value = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + (*p - '0');
    if (negative)
        value = -value;
    return p;
}

bool WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t length = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 80;
    std::string answer(length > 0 ? length - 1 : 0, 'x');
    answer += '\n';
    std::vector<char> in(std::size_t{1} << 18);
    std::vector<char> out(std::size_t{1} << 16);
    std::size_t used = 0;
    std::size_t kept = 0; // bytes of an unfinished line at the start of in
    long checksum = 0;    // keeps the parsing from being optimised away
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, in.data() + kept, in.size() - kept);
        if (n <= 0)
            break;
        const char* p = in.data();
        const char* const end = in.data() + kept + n;
        for (const char* eol; (eol = static_cast<const char*>(std::memchr(p, '\n', end - p)));
             p = eol + 1) {
            long month, day, year;
            const char* q = ParseInteger(p, eol, month);
            q = ParseInteger(q, eol, day);
            ParseInteger(q, eol, year);
            checksum += month + day + year;
            if (out.size() - used < answer.size()) {
                if (!WriteAll(out.data(), used))
                    return 1;
                used = 0;
            }
            std::memcpy(out.data() + used, answer.data(), answer.size());
            used += answer.size();
        }
        kept = static_cast<std::size_t>(end - p);
        std::memmove(in.data(), p, kept);
    }
    if (!WriteAll(out.data(), used))
        return 1;
    std::fprintf(stderr, "checksum %ld\n", checksum);
    return 0;
}
