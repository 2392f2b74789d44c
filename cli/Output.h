#pragma once

// Buffered writing to a file descriptor that reports its first failure and never retries
// after one. A non-blocking descriptor (EAGAIN) waits for the reader instead of failing.

#include <cstddef>
#include <memory>
#include <string_view>

namespace vuzovazu {

class TOutput {
public:
    explicit TOutput(int fd, std::size_t capacity = std::size_t{1} << 16);

    // Room for n more bytes at the returned pointer; pass the end of what was written to
    // Commit. Writes out what is pending first when it would not fit.
    char* Reserve(std::size_t n) {
        return capacity_ - used_ >= n ? buffer_.get() + used_ : MakeRoom(n);
    }
    void Commit(char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    void Append(std::string_view text);

    // Writes everything pending. False once any write has failed; nothing is written after.
    bool Flush();

    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; } // the errno of the first failure

private:
    char* MakeRoom(std::size_t n);
    bool WriteAll(const char* data, std::size_t size);

    int fd_;
    std::unique_ptr<char[]> buffer_; // not cleared first: every byte is written before use
    std::size_t capacity_;
    std::size_t used_ = 0;
    int error_ = 0;
};

} // namespace vuzovazu
