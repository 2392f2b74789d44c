#include "app/CalculatorMain.h"

#include "app/FontWarmUp.h"
#include "app/StartupMessages.h"
#include "app/WindowIcon.h"
#include "platform/Application.h"
#include "ui/Calc.h"
#include "ui/Exit.h"
#include "ui/WindowStyle.h"

#include <QApplication>

using namespace vuzovazu;

int RunCalculator(int argc, char** argv, void (*afterShow)(QWidget* window)) {
    TStartupMessages startup("vuzovazu");
    TFontWarmUp fonts;
    QApplication qt(argc, argv);
    startup.Done();

    Application().Title = QStringLiteral("Rivir Oradidedar");
    QApplication::setApplicationName(Application().Title);
    // Docks and task bars (X11 and Wayland) match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VUZOVAZU_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    // The calculator's own face as the default too: no other face has to be loaded to open it.
    QApplication::setFont(PixelFont(13, true));

    fonts.Wait();
    TFrmCalc FrmCalc;
    FrmCalc.show();
    // Made when first asked for, so that opening the calculator pays for no other window and
    // no other face of the font; it belongs to the calculator and goes with it.
    FrmCalc.SetResourcesWindow([&FrmCalc] { return new TExitFrm(&FrmCalc); });

    if (afterShow)
        afterShow(&FrmCalc);
    return QApplication::exec();
}
