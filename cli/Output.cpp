#include "cli/Output.h"

#include <cstring>
#include <system_error>
#include <utility>

namespace vuzovazu {

TOutput::TOutput(int fd, std::size_t capacity, TWriting writing)
    : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity),
      writing_(writing) {}

// What is pending, written on this thread once nothing is being written in the background.
void TOutput::WriteHere() {
    if (background_)
        error_ = background_->Wait();
    const std::size_t size = used_;
    used_ = 0; // after a failure the buffer only collects what will never be written
    if (!Failed() && size > 0)
        error_ = WriteAllTo(fd_, buffer_.get(), size);
}

// The pending bytes handed to the background writer with their buffer, which is swapped for
// the spare one once the spare one's writing is over.
void TOutput::HandOver() {
    if (!background_ && writing_ == wrInBackground) {
        try {
            spare_ = std::make_unique_for_overwrite<char[]>(capacity_);
            spareCapacity_ = capacity_;
            background_ = std::make_unique<TBackgroundWriter>(fd_);
        } catch (const std::system_error&) {
            writing_ = wrInLine; // as it would be written with one processor
        }
    }
    if (!background_)
        return WriteHere();
    error_ = background_->Wait();
    const std::size_t size = used_;
    used_ = 0;
    if (Failed() || size == 0)
        return;
    std::swap(buffer_, spare_);
    std::swap(capacity_, spareCapacity_);
    background_->Start(spare_.get(), size);
}

char* TOutput::MakeRoom(std::size_t n) {
    HandOver();
    if (capacity_ < n) { // nothing is pending now: no copy needed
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
    WriteHere();
    return !Failed();
}

} // namespace vuzovazu
