// vuzovazu-cycle: the calculator's results for scripts.
//
//   vuzovazu-cycle MONTH DAY YEAR [ERA]   the seven texts, one per line, with their captions
//   vuzovazu-cycle --batch                one tab-separated line per "MONTH DAY YEAR ERA" line

#include "BatchLine.h"
#include "BatchRun.h"
#include "ResultTexts.h"
#include "UserLocale.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace vuzovazu;

namespace {

constexpr std::string_view Program = "vuzovazu-cycle";

constexpr std::string_view Usage = "Usage: vuzovazu-cycle MONTH DAY YEAR [ERA]\n"
                                   "       vuzovazu-cycle --batch\n"
                                   "       vuzovazu-cycle --help | --version\n";

constexpr std::string_view Help =
    "Shows where a date falls in the 1,872,000-day Great Cycle of the Maya Long Count.\n"
    "\n"
    "  MONTH DAY YEAR  numbers as the calculator reads them: 1 = January; a month or day\n"
    "                  outside its range carries into the neighbouring months and years\n"
    "  ERA             A.D. (the default), AD, B.C. or BC, in any case\n"
    "\n"
    "  --batch    read lines \"MONTH DAY YEAR ERA\" from standard input and write one line of\n"
    "             seven tab-separated texts for each: Great Cycle, Elapsed Kin, its per cent,\n"
    "             Remaining Kin, its per cent, Cycle Harmonic, Tzolkin Day. A line that cannot\n"
    "             be read gives seven empty fields and a message on standard error.\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "Per cent values use the decimal separator of the user's locale.\n"
    "Exit status: 0 done, 1 a batch line could not be read, 2 wrong arguments.\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s", Program.data(), message.c_str(), Usage.data());
    return 2;
}

// Captions padded to one column, so the values line up; the per cent sits under its count.
void PrintResults(const TCycleInput& input) {
    const TResultTexts texts = FormatResults(CalculateCycle(input), UserDecimalSeparator());
    constexpr std::string_view captions[] = {
        "Great Cycle:",    "Elapsed Kin:", "", "Remaining Kin:", "",
        "Cycle Harmonic:", "Tzolkin Day:"};
    const bool inCycle = !texts.ElapsedKin.empty();
    const std::size_t lines = inCycle ? ResultFieldCount : 1;
    for (std::size_t f = 0; f < lines; ++f)
        std::printf("%-16s%s\n", captions[f].data(),
                    FieldText(texts, static_cast<TResultField>(f)).c_str());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--")
        args.erase(args.begin());
    else if (args.size() == 1 && args.front() == "--help")
        return std::printf("%s\n%s", Usage.data(), Help.data()) < 0;
    else if (args.size() == 1 && args.front() == "--version")
        return std::printf("%s %s\n", Program.data(), VUZOVAZU_VERSION) < 0;
    else if (args.size() == 1 && args.front() == "--batch")
        return RunBatch(STDIN_FILENO, STDOUT_FILENO, stderr, UserDecimalSeparator(), Program);
    else if (!args.empty() && args.front().starts_with("--"))
        return Fail("unknown option '" + std::string(args.front()) + "'");

    if (args.size() < 3 || args.size() > 4)
        return Fail("expected MONTH DAY YEAR [ERA]");
    TCycleInput input;
    std::string error;
    if (!ParseDateWords(args, input, error))
        return Fail(error);
    PrintResults(input);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
