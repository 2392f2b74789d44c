/*
 * Wraps each compiled-in pixel array in a QImage without copying it, then adds it to one QIcon as
 * a pixmap.
 */
#include "app/WindowIcon.h"

#include <QImage>
#include <QPixmap>

namespace vuzovazu {

QIcon WindowIcon() {
    QIcon icon;
    for (const TIconPixels& pixels : WindowIconPixels)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.Argb),
                                                 pixels.Size, pixels.Size, QImage::Format_ARGB32)));
    return icon;
}

} // namespace vuzovazu
