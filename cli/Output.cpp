#include "cli/Output.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace vuzovazu {

TOutput::TOutput(int fd, std::size_t capacity)
    : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

char* TOutput::MakeRoom(std::size_t n) {
    Flush();
    if (capacity_ < n) { // nothing is pending after the flush: no copy needed
        buffer_ = std::make_unique_for_overwrite<char[]>(n);
        capacity_ = n;
    }
    return buffer_.get();
}

void TOutput::Append(std::string_view text) {
    char* p = Reserve(text.size());
    std::memcpy(p, text.data(), text.size());
    Commit(p + text.size());
}

bool TOutput::Flush() {
    const std::size_t size = used_;
    used_ = 0; // after a failure the buffer only collects what will never be written
    return !Failed() && WriteAll(buffer_.get(), size);
}

bool TOutput::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n >= 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{fd_, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        error_ = errno;
        return false;
    }
    return true;
}

} // namespace vuzovazu
