#include "platform/SpinEdit.h"
#include "ui/Calc.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace vuzovazu;

namespace {

// Each iteration changes the day, which runs DayChange: wrap checks, the three conversions,
// the calculation, the texts and seven field writes.
void BM_DayChangeToResults(benchmark::State& state) {
    TFrmCalc window;
    auto* day = window.findChild<TSpinEdit*>("Day");
    window.findChild<TSpinEdit*>("Year")->setText(QStringLiteral("2000"));
    const QString days[] = {QStringLiteral("14"), QStringLiteral("15")};
    std::size_t i = 0;
    for (auto _ : state)
        day->setText(days[i++ & 1]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DayChangeToResults);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
