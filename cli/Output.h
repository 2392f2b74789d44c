#pragma once

// Buffered writing to a file descriptor that reports its first failure and never retries
// after one. A non-blocking descriptor (EAGAIN) waits for the reader instead of failing.

#include "cli/BackgroundWriter.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace vuzovazu {

class TOutput {
public:
    // In the background (TBackgroundWriter), a full buffer, or one whose flush was started, is
    // written while the next one is filled. The thread is started when a buffer is first
    // handed over; where none can be, the output is written in line.
    enum TWriting { wrInLine, wrInBackground };

    explicit TOutput(int fd, std::size_t capacity = std::size_t{1} << 16,
                     TWriting writing = wrInLine);

    // Room for n more bytes at the returned pointer; pass the end of what was written to
    // Commit. Writes out what is pending first when it would not fit.
    char* Reserve(std::size_t n) {
        return capacity_ - used_ >= n ? buffer_.get() + used_ : MakeRoom(n);
    }
    void Commit(char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    void Append(std::string_view text);

    // Writes everything pending and returns once it is written, on this thread: a caller that
    // waits for it would gain nothing from another. False once any write has failed; nothing
    // is written after.
    bool Flush();

    // The same without waiting for the writing to end, in the background; false once a write
    // is known to have failed.
    bool StartFlush() {
        HandOver();
        return !Failed();
    }

    // Known when the buffer last handed to the background was taken back: at the latest, after
    // a Flush.
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; } // the errno of the first failure

private:
    char* MakeRoom(std::size_t n);
    void HandOver();
    void WriteHere();

    int fd_;
    std::unique_ptr<char[]> buffer_; // not cleared first: every byte is written before use
    std::size_t capacity_;
    std::size_t used_ = 0;
    int error_ = 0;
    TWriting writing_;
    // In the background, the buffer being written (or last written), and its writer.
    std::unique_ptr<char[]> spare_;
    std::size_t spareCapacity_ = 0;
    std::unique_ptr<TBackgroundWriter> background_;
};

} // namespace vuzovazu
