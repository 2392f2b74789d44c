// An empty Qt window of the calculator's size: what any Qt Widgets program pays to start.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(449, 366);
    window.show();
    ProbeFirstPaint(&window);
    return QApplication::exec();
}
