#pragma once

// Cuts a byte stream, fed in pieces of any size, into lines. A line is held only while it
// is split across pieces, and never beyond MaxLineLength and a carriage return: a longer line
// is reported as too long without its text, so memory stays flat whatever the input. A UTF-8
// byte-order mark at the very start of the stream is not part of the first line.

#include "cli/batch/NewlineFinder.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vuzovazu {

class TLineSplitter {
public:
    // Bytes, without the newline and a carriage return before it (which is no part of the
    // line's text).
    static constexpr std::size_t MaxLineLength = 4096;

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
            if (TextLength(line) > MaxLineLength) {
                tooLongHadCarriageReturns_ = line.find('\r') < line.size() - 1;
                sink(std::string_view(), true);
            } else {
                sink(line, false);
            }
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

    // Whether the last line reported too long held a carriage return before its end: a file
    // whose lines end with a carriage return alone reads as one long line.
    bool TooLongHadCarriageReturns() const { return tooLongHadCarriageReturns_; }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    static std::size_t TextLength(std::string_view line) {
        return line.size() - (!line.empty() && line.back() == '\r');
    }

    void Keep(std::string_view piece) {
        if (!piece.empty()) { // a carriage return counts once another byte follows it
            carriageReturns_ = carriageReturns_ || endsWithCarriageReturn_ ||
                               piece.substr(0, piece.size() - 1).find('\r') != piece.npos;
            endsWithCarriageReturn_ = piece.back() == '\r';
        }
        if (tooLong_)
            return;
        // One byte more than the text may hold: a carriage return that ends the line.
        if (pending_.size() + piece.size() > MaxLineLength + 1) {
            tooLong_ = true;
            pending_.clear();
            pending_.shrink_to_fit();
            return;
        }
        pending_.append(piece);
    }

    template <typename Sink> void EndLine(Sink& sink) {
        if (!tooLong_ && TextLength(pending_) > MaxLineLength) {
            tooLong_ = true;
            pending_.clear();
        }
        if (tooLong_)
            tooLongHadCarriageReturns_ = carriageReturns_;
        sink(tooLong_ ? std::string_view() : std::string_view(pending_), tooLong_);
        pending_.clear();
        tooLong_ = false;
        carriageReturns_ = false;
        endsWithCarriageReturn_ = false;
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

    std::string pending_; // at most MaxLineLength bytes and a carriage return
    bool tooLong_ = false;
    bool carriageReturns_ = false; // before the last byte of the line so far, kept or not
    bool endsWithCarriageReturn_ = false;
    bool tooLongHadCarriageReturns_ = false;
    bool atStart_ = true;
    std::size_t markMatched_ = 0;
};

} // namespace vuzovazu
