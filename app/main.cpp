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

int main(int argc, char** argv) {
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

    ProbeFirstPaint(&FrmCalc);
    return QApplication::exec();
}
