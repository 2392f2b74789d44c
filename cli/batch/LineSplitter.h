#pragma once

// Cuts a byte stream, fed in pieces of any size, into lines. A line is held only while it
// is split across pieces, and never beyond MaxLineLength: a longer line is reported as too
// long without its text, so memory stays flat whatever the input. A UTF-8 byte-order mark
// at the very start of the stream is not part of the first line.

#include "NewlineFinder.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vuzovazu {

class TLineSplitter {
public:
    static constexpr std::size_t MaxLineLength = 4096; // bytes, without the newline

    // Calls sink(line, tooLong) for each line the data completes; line is empty when tooLong.
    template <typename Sink> void Feed(std::string_view data, Sink&& sink) {
        if (atStart_)
            data = SkipByteOrderMark(data);
        if (data.empty())
            return;
        TNewlineFinder newlines(data);
        const char* start = data.data();
        const char* newline = newlines.Next();
        if (newline != nullptr && (!pending_.empty() || tooLong_)) { // a line begun before
            Keep(std::string_view(start, static_cast<std::size_t>(newline - start)));
            EndLine(sink);
            start = newline + 1;
            newline = newlines.Next();
        }
        // The common case: whole lines of this piece, passed on where they lie.
        for (; newline != nullptr; start = newline + 1, newline = newlines.Next()) {
            const std::string_view line(start, static_cast<std::size_t>(newline - start));
            if (line.size() > MaxLineLength)
                sink(std::string_view(), true);
            else
                sink(line, false);
        }
        const char* const end = data.data() + data.size();
        if (start != end)
            Keep(std::string_view(start, static_cast<std::size_t>(end - start)));
    }

    // The end of the stream: a last line without its newline.
    template <typename Sink> void Finish(Sink&& sink) {
        if (atStart_)
            RestorePartialMark();
        if (!pending_.empty() || tooLong_)
            EndLine(sink);
    }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    void Keep(std::string_view piece) {
        if (tooLong_)
            return;
        if (pending_.size() + piece.size() > MaxLineLength) {
            tooLong_ = true;
            pending_.clear();
            pending_.shrink_to_fit();
            return;
        }
        pending_.append(piece);
    }

    template <typename Sink> void EndLine(Sink& sink) {
        sink(tooLong_ ? std::string_view() : std::string_view(pending_), tooLong_);
        pending_.clear();
        tooLong_ = false;
    }

    std::string_view SkipByteOrderMark(std::string_view data) {
        while (atStart_ && !data.empty()) {
            if (data.front() != ByteOrderMark[markMatched_]) {
                RestorePartialMark();
                break;
            }
            data.remove_prefix(1);
            atStart_ = ++markMatched_ < ByteOrderMark.size();
        }
        return data;
    }

    // The bytes that looked like the start of a mark belong to the first line after all.
    void RestorePartialMark() {
        atStart_ = false;
        pending_.assign(ByteOrderMark.substr(0, markMatched_));
    }

    std::string pending_; // at most MaxLineLength bytes
    bool tooLong_ = false;
    bool atStart_ = true;
    std::size_t markMatched_ = 0;
};

} // namespace vuzovazu
