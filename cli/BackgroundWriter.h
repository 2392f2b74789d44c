#pragma once

// Writing to a file descriptor on a thread of its own, one buffer at a time, so that the
// thread that fills the buffers goes on with the next while the kernel copies this one and a
// reader in a pipe takes it: the time of a write overlaps the work of making the next one
// instead of adding to it. A buffer handed over stays the writer's until Wait returns.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace vuzovazu {

// Writes size bytes from data to fd, waiting on a non-blocking one instead of failing;
// returns 0, or the errno of the failure.
int WriteAllTo(int fd, const char* data, std::size_t size);

class TBackgroundWriter {
public:
    // Throws std::system_error when no thread can be started.
    explicit TBackgroundWriter(int fd);
    ~TBackgroundWriter(); // waits for the buffer being written

    TBackgroundWriter(const TBackgroundWriter&) = delete;
    TBackgroundWriter& operator=(const TBackgroundWriter&) = delete;

    // Starts writing the buffer; the one before must have been waited for.
    void Start(const char* data, std::size_t size);

    // Waits until the buffer started last is written; returns 0, or the errno of the first
    // failure to write, after which nothing more is written.
    int Wait();

private:
    void Run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const char* data_ = nullptr; // the buffer being written, null when there is none
    std::size_t size_ = 0;
    int error_ = 0;
    bool stopping_ = false;
    std::thread thread_; // last: it starts once everything above is made
};

} // namespace vuzovazu
