/*
 * Hands one buffer at a time from a filling thread to a writing thread: a non-null data_ marks a
 * buffer as pending, and both sides wait on changed_ under mutex_.
 */
#include "cli/BackgroundWriter.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace vuzovazu {

int WriteAllTo(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n >= 0) {
            // A write may take only part: after 4096 of 10000 bytes, the loop goes on with the
            // other 5904.
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        return errno;
    }
    return 0;
}

TBackgroundWriter::TBackgroundWriter(int fd) : fd_(fd), thread_([this] { Run(); }) {}

TBackgroundWriter::~TBackgroundWriter() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return data_ == nullptr; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void TBackgroundWriter::Start(const char* data, std::size_t size) {
    {
        const std::lock_guard lock(mutex_);
        data_ = data;
        size_ = size;
    }
    changed_.notify_all();
}

int TBackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return data_ == nullptr; });
    return error_;
}

void TBackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return data_ != nullptr || stopping_; });
        // Without a buffer the wake-up means stopping_, so a pending buffer is written before the
        // thread ends.
        if (data_ == nullptr)
            return;
        const char* const data = data_;
        const std::size_t size = size_;
        const bool failed = error_ != 0;
        // The lock is released for the slow write; data_ stays non-null meanwhile, which keeps
        // Wait blocked.
        lock.unlock();
        // After a failure, later buffers are skipped but still released below, so Wait returns the
        // first error instead of hanging.
        const int error = failed ? 0 : WriteAllTo(fd_, data, size);
        lock.lock();
        if (error != 0)
            error_ = error;
        data_ = nullptr;
        changed_.notify_all();
    }
}

} // namespace vuzovazu
