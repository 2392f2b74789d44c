#include "cli/batch/DateAnswer.h"
#include "cli/batch/DateBlock.h"
#include "cli/batch/LineWriter.h"
#include "cli/batch/PlainDateReader.h"
#include "cycle/Cycle.h"
#include "cycle/ResultTexts.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

using namespace vuzovazu;

namespace {

std::vector<TCycleInput> Dates(std::size_t n) {
    std::mt19937 random(42);
    std::uniform_int_distribution<std::int32_t> month(1, 12), day(1, 28), year(1, 3000);
    std::vector<TCycleInput> dates(n);
    for (auto& d : dates)
        d = {month(random), day(random), year(random), random() % 4 ? erAD : erBC};
    return dates;
}

void BM_CalculateCycle(benchmark::State& state) {
    const auto dates = Dates(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateCycle(dates[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculateCycle);

// A date line as scripts write it: every spelling of the era the tool documents, and none.
std::string DateLine(const TCycleInput& d, std::size_t spelling) {
    static constexpr const char* eras[][2] = {
        {" A.D.", " B.C."}, {" AD", " BC"}, {" a.d.", " b.c."}, {" ad", " bc"}, {"", " BC"}};
    return std::to_string(d.Month) + " " + std::to_string(d.Day) + " " + std::to_string(d.Year) +
           eras[spelling % std::size(eras)][d.Era == erBC];
}

void BM_FormatResults(benchmark::State& state) {
    std::vector<TCycleResult> results;
    for (const auto& d : Dates(4096))
        results.push_back(CalculateCycle(d));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResults(results[i++ & 4095], ","));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatResults);

// The seven texts as the batch tool writes them, into one buffer.
void BM_WriteResultLine(benchmark::State& state) {
    std::vector<TCycleResult> results;
    for (const auto& d : Dates(4096))
        results.push_back(CalculateCycle(d));
    char line[AnswerRoom + 2];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteResultLine(line, results[i++ & 4095], ".", '\t'));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteResultLine);

// The batch tool's work for one line, parsing to answer text, without the pipe.
void BM_BatchLine(benchmark::State& state) {
    std::vector<std::string> lines;
    const auto dates = Dates(4096);
    for (std::size_t n = 0; n < dates.size(); ++n)
        lines.push_back(DateLine(dates[n], n));
    std::string out, error;
    out.reserve(1 << 20);
    std::size_t i = 0;
    for (auto _ : state) {
        ConvertBatchLine(lines[i++ & 4095], ".", out, error);
        if (out.size() > (1 << 19))
            out.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BatchLine);

// The same work as the tool does it: the lines where they lie in what was read, with room to
// read past the last, answered a block at a time.
void BM_DateBlock(benchmark::State& state) {
    std::string input;
    std::vector<std::string_view> lines;
    const auto dates = Dates(4096);
    for (std::size_t n = 0; n < dates.size(); ++n)
        input += DateLine(dates[n], n) + "\n";
    input.append(LineReadAhead, '\0');
    for (std::size_t at = 0, end; (end = input.find('\n', at)) != std::string::npos; at = end + 1)
        lines.emplace_back(input.data() + at, end - at);
    std::vector<char> out(TDateBlock::MaxAnswersLength + 2 * TDateBlock::Capacity);
    std::string error;
    TDateBlock block;
    std::size_t i = 0;
    for (auto _ : state) {
        for (std::size_t n = 0; n < TDateBlock::Capacity; ++n)
            block.Add(lines[i++ & 4095]);
        benchmark::DoNotOptimize(
            block.Answer(out.data(), ".", error, [](std::size_t, const std::string&) {}));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * TDateBlock::Capacity));
}
BENCHMARK(BM_DateBlock);

} // namespace
