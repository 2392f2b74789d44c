// The calculator exactly as the program starts it, with a probe on the first paint of its
// window: what the start-up benchmark runs.

#include "FirstPaintProbe.h"
#include "app/CalculatorMain.h"

int main(int argc, char** argv) {
    return RunCalculator(argc, argv, ProbeFirstPaint);
}
