#pragma once

// Date lines answered a block at a time: every line of the block read, then every one
// calculated, then the digits of every line's numbers made, then every answer written. The
// work of one line never waits for the line before, so out-of-order execution can overlap the
// long dependency chains of many lines; line by line, each line's chain would stand alone.

#include "cli/batch/DateAnswer.h"
#include "cli/batch/PlainDateReader.h"
#include "cli/batch/ShapedAnswer.h"
#include "cycle/Cycle.h"

#include <array>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace vuzovazu {

class TDateBlock {
public:
    static constexpr std::size_t Capacity = 32;
    // Room the answers of a full block need at most, besides twice the decimal separator for
    // each line.
    static constexpr std::size_t MaxAnswersLength = Capacity * AnswerRoom;

    bool Empty() const { return size_ == 0; }
    bool Full() const { return size_ == Capacity; }
    std::size_t Size() const { return size_; }
    std::string_view Line(std::size_t index) const { return lines_[index]; }

    // The line must stay where it is, with LineReadAhead readable bytes after it, until the
    // block is answered.
    void Add(std::string_view line) { lines_[size_++] = line; }

    // Writes the answers in the order the lines came, calls onError(index, error) for each
    // line that could not be read, index counting from 0 in the block, and leaves the block
    // empty. Everything it calls is put inline, across files too in a release build (link-time
    // optimisation): the calls for each line, to the reader, the calculation and the writer,
    // would cost a good part of what the line costs.
    template <typename OnError>
    [[gnu::flatten]] char* Answer(char* p, std::string_view decimalSeparator, std::string& error,
                                  OnError&& onError) {
        std::array<TCycleInput, Capacity> inputs;
        std::array<bool, Capacity> plain;
        for (std::size_t i = 0; i < size_; ++i)
            plain[i] = ReadPlainDate(lines_[i], inputs[i]);
        // Each result made where it is kept, not copied there: a copy would read the result in
        // wider pieces than it was just written in, which store-to-load forwarding cannot serve,
        // and stall until every store has reached the cache.
        // The storage is not cleared beforehand; every result is written before it is read.
        alignas(TCycleResult) std::byte storage[Capacity * sizeof(TCycleResult)];
        const auto results = reinterpret_cast<TCycleResult*>(storage);
        for (std::size_t i = 0; i < size_; ++i)
            ::new (static_cast<void*>(results + i)) TCycleResult(CalculateCycle(inputs[i]));
        // The digits of each line's numbers made in place too, for the same reason.
        alignas(TLineDigits) std::byte digitStorage[Capacity * sizeof(TLineDigits)];
        const auto digits = reinterpret_cast<TLineDigits*>(digitStorage);
        for (std::size_t i = 0; i < size_; ++i)
            ::new (static_cast<void*>(digits + i))
                TLineDigits(LineDigitsOf(*std::launder(results + i), decimalSeparator));
        for (std::size_t i = 0; i < size_; ++i) {
            if (plain[i]) {
                p = WriteDateAnswer(p, *std::launder(results + i), *std::launder(digits + i),
                                    decimalSeparator);
                continue;
            }
            // The general way, which also tells what is wrong
            p = AnswerRefusedDateLine(p, lines_[i], decimalSeparator, error);
            if (!error.empty())
                onError(i, error);
        }
        size_ = 0;
        return p;
    }

    // Answer in the shape given, each line the plain reader takes here, every other through
    // refused(p, line, error), which writes the plain answer and returns its end; p needs
    // ShapedAnswerRoom for each line. In steps over the whole block, as Answer is.
    template <typename Refused, typename OnError>
    [[gnu::flatten]] char* AnswerShaped(char* p, const TAnswerShape& shape, std::string& error,
                                        Refused&& refused, OnError&& onError) {
        const std::size_t groups = shape.Correlations.size();
        parts_.resize(Capacity * groups);
        TShapedPart* const parts = parts_.data();
        std::array<TCycleInput, Capacity> inputs;
        std::array<bool, Capacity> plain;
        for (std::size_t i = 0; i < size_; ++i)
            plain[i] = ReadPlainDate(lines_[i], inputs[i]);
        for (std::size_t i = 0; i < size_; ++i)
            CalculateShapedParts(parts + i * groups, inputs[i], shape);
        for (std::size_t i = 0; i < size_; ++i)
            MakeShapedDigits(parts + i * groups, shape);
        for (std::size_t i = 0; i < size_; ++i) {
            char* const end = plain[i] ? WriteShapedAnswer(p, parts + i * groups, shape) : nullptr;
            if (end != nullptr) {
                p = end;
                continue;
            }
            p = refused(p, lines_[i], error);
            if (!error.empty())
                onError(i, error);
        }
        size_ = 0;
        return p;
    }

private:
    std::array<std::string_view, Capacity> lines_;
    std::size_t size_ = 0;
    std::vector<TShapedPart> parts_; // for each line, one for each correlation
};

} // namespace vuzovazu
