#pragma once

// The windows are laid out in pixels for 96 dots per inch, so their fonts are sized in
// pixels too, in a sans-serif face close to the metrics they were designed with.

#include <QFont>

class QWidget;

namespace vuzovazu {

QFont PixelFont(int pixels, bool bold);
void CenterOnScreen(QWidget* window);

} // namespace vuzovazu
