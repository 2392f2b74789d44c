// The calculator. It reads no arguments, environment variables or files of its own; Qt's
// standard options (-platform, -style ...) are Qt's.

#include "app/CalculatorMain.h"

int main(int argc, char** argv) {
    return RunCalculator(argc, argv);
}
