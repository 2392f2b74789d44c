// Prints the elapsed per cent the calculator window shows for 1 January 2000, for the
// separator test to hold to the command-line tool's under the same locale.

#include "platform/SpinEdit.h"
#include "ui/Calc.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vuzovazu::TFrmCalc window;
    window.findChild<QComboBox*>("ADBC")->setCurrentIndex(0);
    window.findChild<vuzovazu::TSpinEdit*>("Month")->setText("1");
    window.findChild<vuzovazu::TSpinEdit*>("Day")->setText("1");
    window.findChild<vuzovazu::TSpinEdit*>("Year")->setText("2000");
    std::printf("%s\n", window.findChild<QLabel*>("KinLbl1")->text().toUtf8().constData());
    return 0;
}
