#pragma once

// The windows are laid out in fixed boxes for fonts with the metrics of Arial. A desktop
// without such a font draws the captions in a wider one, and a box would cut them. A caption
// wider than its box is drawn instead in a smaller size of the same font, in the same box
// and with the same alignment.

#include <initializer_list>

class QWidget;

namespace vuzovazu {

// Fits the caption of a label, check box or button, or the text of a read-only line edit (a
// result field), starting again from the size it was designed with, so that a text that got
// shorter gets its size back.
void FitCaption(QWidget* widget);

// Fits each caption, then gives them all the smallest size any of them needed: captions that
// read as one row or column keep one size.
void FitCaptionsTogether(std::initializer_list<QWidget*> widgets);

// Fits every caption in the window.
void FitCaptions(QWidget* window);

// How many pixels of the caption its box would cut in its present font; 0 when it is whole.
int CaptionOverflow(const QWidget* widget);

} // namespace vuzovazu
