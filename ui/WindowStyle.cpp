/*
 * Gives windows a common sans-serif font sized in pixels and centers them on the primary screen.
 */
#include "ui/WindowStyle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vuzovazu {

QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void CenterOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window needs its final size by now: one of 397 by 312 starts 198 left of and 156 above
    // the center.
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace vuzovazu
