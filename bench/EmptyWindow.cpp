// The floor of the start-up benchmark: a Qt window of the calculator's size showing one line
// of bold text in the calculator's face, which is what any Qt Widgets program that shows
// text pays to start.

#include "FirstPaintProbe.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(vuzovazu::PixelFont(13, true));
    QWidget window;
    window.setFixedSize(449, 366);
    QLabel line(QStringLiteral("Vuzovazu Calendar Calculator"), &window);
    line.setGeometry(0, 0, 449, 40);
    line.setAlignment(Qt::AlignCenter);
    window.show();
    ProbeFirstPaint(&window);
    return QApplication::exec();
}
