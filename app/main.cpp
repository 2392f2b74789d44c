// Start-up: name the application, create the calculator window (which fills in today's date
// and calculates), create the hidden Internet resources window, run until Exit or until the
// calculator window closes.

#include "Application.h"
#include "Calc.h"
#include "Exit.h"
#include "FirstPaintProbe.h"
#include "StartupMessages.h"
#include "WindowStyle.h"

#include <QApplication>

using namespace vuzovazu;

int main(int argc, char** argv) {
    TStartupMessages startup("vuzovazu");
    QApplication qt(argc, argv);
    startup.Done();

    Application().Title = QStringLiteral("Rivir Oradidedar");
    QApplication::setApplicationName(Application().Title);
    // The calculator's own face as the default too: no other face has to be loaded to open it.
    QApplication::setFont(PixelFont(13, true));

    TFrmCalc FrmCalc;
    FrmCalc.show();
    TExitFrm ExitFrm(&FrmCalc);
    FrmCalc.SetResourcesWindow(&ExitFrm);

    ProbeFirstPaint(&FrmCalc);
    return QApplication::exec();
}
