// vuzovazu-cycle: the calculator's results for scripts, and the way back from a Long Count.

#include "DateWords.h"
#include "BatchRun.h"
#include "MessageText.h"
#include "Output.h"
#include "ResultTexts.h"
#include "UserLocale.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace vuzovazu;

namespace {

constexpr std::string_view Program = "vuzovazu-cycle";

constexpr std::string_view Usage = "Usage: vuzovazu-cycle [--] MONTH DAY YEAR [ERA]\n"
                                   "       vuzovazu-cycle --long-count BAKTUN.KATUN.TUN.UINAL.KIN\n"
                                   "       vuzovazu-cycle --batch [--long-count]\n"
                                   "       vuzovazu-cycle -h | --help | --version\n";

constexpr std::string_view Help =
    "Shows where a date falls in the 1,872,000-day Great Cycle of the Maya Long Count,\n"
    "which runs from 0.0.0.0.0 on 17 June 3115 B.C. to 13.0.0.0.0 on 28 October 2011\n"
    "(proleptic Gregorian calendar), and finds the date of a Long Count.\n"
    "\n"
    "  MONTH DAY YEAR  whole numbers as the calculator reads them: 1 = January; a month or\n"
    "                  day outside its range carries into the neighbouring months and years\n"
    "  ERA             A.D. (the default when absent), AD, B.C. or BC, in any case\n"
    "\n"
    "  --long-count BAKTUN.KATUN.TUN.UINAL.KIN\n"
    "             print the date of that day as MONTH DAY YEAR ERA, then its texts;\n"
    "             baktun 0-13, katun and tun 0-19, uinal 0-17, kin 0-19, at most 13.0.0.0.0\n"
    "  --batch    read one date per line from standard input, in the form of the arguments,\n"
    "             and write one line of seven tab-separated texts for each: Great Cycle,\n"
    "             Elapsed Kin, its per cent, Remaining Kin, its per cent, Cycle Harmonic,\n"
    "             Tzolkin Day\n"
    "  --batch --long-count\n"
    "             read one Long Count per line and write MONTH DAY YEAR ERA for each\n"
    "  -h, --help show this text\n"
    "  --version  show the version\n"
    "  --         end of options: a month such as -6 may follow\n"
    "\n"
    "A date before the first day of the cycle prints only \" <  0.0.0.0.0\", one after the\n"
    "last day only \" >  13.0.0.0.0\" (as the Great Cycle text; the other six are empty).\n"
    "\n"
    "In batch mode output line N always answers input line N, and each answer is written\n"
    "before more input is read. A blank line is answered with an empty answer. A line that\n"
    "cannot be read, or is longer than 4096 bytes, is answered with an empty answer too and\n"
    "named on standard error. A byte-order mark before the first line is skipped, and a\n"
    "carriage return before a newline is ignored.\n"
    "\n"
    "Per cent values use the decimal separator of the user's locale (LC_ALL, LC_NUMERIC,\n"
    "LANG).\n"
    "\n"
    "Exit status: 0 done; 1 a batch line could not be read, or the output could not be\n"
    "written; 2 wrong arguments.\n"
    "\n"
    "Examples:\n"
    "  vuzovazu-cycle 10 28 2011\n"
    "  vuzovazu-cycle 6 18 3115 B.C.\n"
    "  vuzovazu-cycle --long-count 12.19.8.4.2\n"
    "  printf '3 21 2000 AD\\n' | vuzovazu-cycle --batch | cut -f 1\n";

void PrintError(std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", Program.data(), int(message.size()), message.data());
}

int Fail(std::string_view message) {
    PrintError(message);
    std::fprintf(stderr, "%sTry '%s --help' for more.\n", Usage.data(), Program.data());
    return 2;
}

int Finish(TOutput& out) {
    if (out.Flush())
        return 0;
    PrintError(std::string("cannot write standard output: ") + std::strerror(out.Error()));
    return 1;
}

// Captions padded to one column, so the values line up; the per cent sits under its count.
void AppendResults(TOutput& out, const TCycleInput& input) {
    const TResultTexts texts = FormatResults(CalculateCycle(input), UserDecimalSeparator());
    const bool inCycle = !texts.ElapsedKin.empty();
    for (const TResultFieldInfo& field : ResultFields) {
        if (!inCycle && field.Field != rfGreatCycle)
            continue; // outside the cycle only the range message
        std::string line(field.Caption);
        line.resize(16, ' ');
        line += texts.*field.Text;
        line += '\n';
        out.Append(line);
    }
}

// "-6" is a month, not an option.
bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

} // namespace

int main(int argc, char** argv) {
    bool batch = false;
    bool longCount = false;
    bool optionsEnded = false;
    std::vector<std::string_view> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || !LooksLikeOption(arg)) {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            TOutput out(STDOUT_FILENO);
            out.Append(Usage);
            out.Append("\n");
            out.Append(Help);
            return Finish(out);
        } else if (arg == "--version") {
            TOutput out(STDOUT_FILENO);
            out.Append(std::string(Program) + " " + VUZOVAZU_VERSION + "\n");
            return Finish(out);
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--long-count") {
            longCount = true;
        } else {
            return Fail("unknown option " + Quoted(arg));
        }
    }

    if (batch) {
        if (!operands.empty())
            return Fail("unexpected argument " + Quoted(operands.front()) +
                        ": --batch reads its input from standard input");
        return RunBatch(STDIN_FILENO, STDOUT_FILENO, stderr,
                        longCount ? TBatchInput::LongCounts : TBatchInput::Dates,
                        UserDecimalSeparator(), Program);
    }

    TOutput out(STDOUT_FILENO);
    TCycleInput input;
    std::string error;
    if (longCount) {
        if (operands.size() != 1)
            return Fail(operands.empty() ? "--long-count needs a Long Count such as 12.19.8.4.2"
                                         : "unexpected argument " + Quoted(operands[1]));
        const auto count = ParseLongCount(operands[0], error);
        if (!count)
            return Fail(error);
        input = DateOfElapsed(ElapsedOf(*count));
        out.Append(DateText(input) + "\n");
    } else {
        if (operands.size() < 3)
            return Fail("expected MONTH DAY YEAR [ERA], found " + std::to_string(operands.size()) +
                        (operands.size() == 1 ? " argument" : " arguments"));
        if (operands.size() > 4)
            return Fail("unexpected argument " + Quoted(operands[4]));
        if (!ParseDateWords(operands, input, error))
            return Fail(error);
    }
    AppendResults(out, input);
    return Finish(out);
}
