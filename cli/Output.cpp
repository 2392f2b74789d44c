#include "cli/Output.h"

#include <cstring>
#include <system_error>
#include <utility>

namespace vuzovazu {

TOutput::TOutput(int fd, std::size_t capacity, TWriting writing)
    : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {
    if (writing != wrInBackground)
        return;
    try {
        background_ = std::make_unique<TBackgroundWriter>(fd);
        spare_ = std::make_unique_for_overwrite<char[]>(capacity);
        spareCapacity_ = capacity;
    } catch (const std::system_error&) {
        // written in line, as it would be with one processor
    }
}

// The pending bytes written, or in the background handed over with the buffer swapped for
// the spare one, once the spare one's writing is over.
void TOutput::WritePending() {
    const std::size_t size = used_;
    used_ = 0; // after a failure the buffer only collects what will never be written
    if (!background_) {
        if (!Failed())
            error_ = WriteAllTo(fd_, buffer_.get(), size);
        return;
    }
    error_ = background_->Wait();
    if (Failed() || size == 0)
        return;
    std::swap(buffer_, spare_);
    std::swap(capacity_, spareCapacity_);
    background_->Start(spare_.get(), size);
}

char* TOutput::MakeRoom(std::size_t n) {
    WritePending();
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
    WritePending();
    if (background_)
        error_ = background_->Wait();
    return !Failed();
}

} // namespace vuzovazu
