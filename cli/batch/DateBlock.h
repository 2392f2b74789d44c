#pragma once

// Date lines answered a block at a time: every line of the block read, then every one
// calculated, then the digits of every line's numbers made, then every answer written. The
// work of one line never waits for the line before, so out-of-order execution can overlap the
// long dependency chains of many lines; line by line, each line's chain would stand alone.

#include "cli/AnswerRows.h"
#include "cli/batch/DateAnswer.h"
#include "cli/batch/PlainDateReader.h"
#include "cycle/Calendars.h"
#include "cycle/Cycle.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vuzovazu {

class TDateBlock {
public:
    static constexpr std::size_t Capacity = 32;

    bool Empty() const { return size_ == 0; }
    bool Full() const { return size_ == Capacity; }
    std::size_t Size() const { return size_; }
    std::string_view Line(std::size_t index) const { return lines_[index]; }

    // The line must stay where it is, with LineReadAhead readable bytes after it, until the
    // block is answered.
    void Add(std::string_view line) { lines_[size_++] = line; }

    // Writes the answers in the order the lines came, each line the plain reader takes here,
    // every other by answers.AppendGeneral; p needs answers.Room() for each line. Calls
    // onError(index, error) for each line that could not be read, index counting from 0 in
    // the block, and leaves the block empty. Everything it calls for a plain line is put
    // inline, across files too in a release build (link-time optimisation): the calls for
    // each line, to the reader, the calculation and the writer, would cost a good part of what
    // the line costs.
    template <typename OnError>
    char* Answer(char* p, const TBatchAnswers& answers, std::string& error, OnError&& onError) {
        // One correlation, the usual case, made a constant: no loop over the rows of a line.
        if (answers.Shape.Correlations.size() == 1)
            return AnswerIn<1>(p, answers, error, onError);
        return AnswerIn<0>(p, answers, error, onError);
    }

private:
    // Group: the rows of a line, or 0 for as many as the shape has correlations.
    template <std::size_t Group, typename OnError>
    [[gnu::flatten]] char* AnswerIn(char* p, const TBatchAnswers& answers, std::string& error,
                                    OnError&& onError) {
        const TAnswerShape& shape = answers.Shape;
        const std::size_t group = Group != 0 ? Group : shape.Correlations.size();
        rows_.resize(Capacity * group);
        TAnswerRow* const rows = rows_.data();
        std::array<TCycleInput, Capacity> inputs;
        std::array<bool, Capacity> plain;
        for (std::size_t i = 0; i < size_; ++i)
            plain[i] = ReadPlainDate(lines_[i], inputs[i]);
        // Another calendar is chosen for a whole run, if at all; a day the reform left out is
        // named by the general reader.
        if (shape.Calendar != caGregorian)
            for (std::size_t i = 0; i < size_; ++i)
                plain[i] = SetCalendar(inputs[i], shape.Calendar) && plain[i];
        for (std::size_t i = 0; i < size_; ++i)
            CalculateRows<Group>(rows + i * group, inputs[i], shape);
        for (std::size_t i = 0; i < size_; ++i)
            MakeRowDigits<Group>(rows + i * group, shape);
        for (std::size_t i = 0; i < size_; ++i) {
            if (plain[i]) {
                p = WriteAnswer<Group>(p, rows + i * group, shape);
                continue;
            }
            p = AnswerRefused(p, answers, lines_[i], error);
            if (!error.empty())
                onError(i, error);
        }
        size_ = 0;
        return p;
    }

    // Lines the plain reader refused are few: never inline, so that the block's loop, which
    // takes in everything else it calls, stays small without them. The general answer is no
    // longer than the room kept for the line.
    [[gnu::noinline]] char* AnswerRefused(char* p, const TBatchAnswers& answers,
                                          std::string_view line, std::string& error) {
        general_.clear();
        error.clear();
        answers.AppendGeneral(general_, line, error);
        std::memcpy(p, general_.data(), general_.size());
        return p + general_.size();
    }

    std::array<std::string_view, Capacity> lines_;
    std::size_t size_ = 0;
    std::vector<TAnswerRow> rows_; // for each line, one for each correlation
    std::string general_;
};

} // namespace vuzovazu
