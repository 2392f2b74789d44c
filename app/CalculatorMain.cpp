#include "CalculatorMain.h"

#include "Application.h"
#include "Calc.h"
#include "Exit.h"
#include "StartupMessages.h"
#include "WindowStyle.h"

#include <QApplication>
#include <QIcon>

using namespace vuzovazu;

namespace {

// The theme's icon when the program is installed; the sizes compiled in otherwise.
QIcon ApplicationIcon() {
    QIcon builtIn;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icon/%1x%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral(VUZOVAZU_APP_ID), builtIn);
}

} // namespace

int RunCalculator(int argc, char** argv, void (*afterShow)(QWidget* window)) {
    TStartupMessages startup("vuzovazu");
    QApplication qt(argc, argv);
    startup.Done();

    Application().Title = QStringLiteral("Rivir Oradidedar");
    QApplication::setApplicationName(Application().Title);
    // Docks and task bars (X11 and Wayland) match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VUZOVAZU_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    // The calculator's own face as the default too: no other face has to be loaded to open it.
    QApplication::setFont(PixelFont(13, true));

    TFrmCalc FrmCalc;
    FrmCalc.show();
    TExitFrm ExitFrm(&FrmCalc);
    FrmCalc.SetResourcesWindow(&ExitFrm);

    if (afterShow)
        afterShow(&FrmCalc);
    return QApplication::exec();
}
