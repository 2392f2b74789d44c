#include "ui/CaptionFit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace vuzovazu {

namespace {

// Below this a caption stops being readable; no box of the windows needs it.
constexpr int SmallestPixelSize = 7;

const char* const DesignFontProperty = "vuzovazuDesignFont";

// The text as drawn: a mnemonic's ampersand is not, and "&&" is one.
QString DrawnText(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1);
    return text;
}

struct TCaption {
    QString Text;
    int Room = 0; // pixels the box gives its text
};

// The caption of a widget and the width its box leaves for it, as the style lays it out.
bool CaptionOf(const QWidget* widget, TCaption& caption) {
    const QStyle* style = widget->style();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return false;
        int indent = label->indent();
        if (indent < 0) // the default: half an x where the label has a frame
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
        caption = {label->text(), label->contentsRect().width() - 2 * label->margin() - indent};
        return true;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // A result field: the text area inside the frame and the text margins, less the
        // two pixels a line edit keeps clear on either side. Fields a person types into keep
        // their size.
        if (!edit->isReadOnly())
            return false;
        const int frame =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const QMargins margins = edit->textMargins();
        caption = {edit->text(), edit->contentsRect().width() - 2 * frame - margins.left() -
                                     margins.right() - 2 * 2};
        return true;
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        caption = {DrawnText(box->text()),
                   box->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box)};
        return true;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        caption = {DrawnText(button->text()),
                   button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)};
        return true;
    }
    return false;
}

int Overflow(const TCaption& caption, const QFont& font) {
    return std::max(0, QFontMetrics(font).horizontalAdvance(caption.Text) - caption.Room);
}

} // namespace

int CaptionOverflow(const QWidget* widget) {
    TCaption caption;
    return CaptionOf(widget, caption) ? Overflow(caption, widget->font()) : 0;
}

void FitCaption(QWidget* widget) {
    widget->ensurePolished();
    TCaption caption;
    if (!CaptionOf(widget, caption))
        return;
    QVariant design = widget->property(DesignFontProperty);
    if (!design.isValid()) {
        design = widget->font();
        widget->setProperty(DesignFontProperty, design);
    }
    QFont font = design.value<QFont>();
    // Sizes in pixels step by one; a font sized in points is stepped by a tenth of its size.
    const bool pixels = font.pixelSize() > 0;
    while (Overflow(caption, font) > 0) {
        if (pixels) {
            if (font.pixelSize() <= SmallestPixelSize)
                break;
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            if (font.pointSizeF() * 0.9 < SmallestPixelSize * 0.75)
                break;
            font.setPointSizeF(font.pointSizeF() * 0.9);
        }
    }
    if (font != widget->font())
        widget->setFont(font);
}

void FitCaptionsTogether(std::initializer_list<QWidget*> widgets) {
    const QWidget* smallest = nullptr;
    for (QWidget* widget : widgets) {
        FitCaption(widget);
        if (!smallest ||
            QFontInfo(widget->font()).pixelSize() < QFontInfo(smallest->font()).pixelSize())
            smallest = widget;
    }
    for (QWidget* widget : widgets) {
        QFont font = widget->font();
        if (smallest->font().pixelSize() > 0)
            font.setPixelSize(smallest->font().pixelSize());
        else
            font.setPointSizeF(smallest->font().pointSizeF());
        if (font != widget->font())
            widget->setFont(font);
    }
}

void FitCaptions(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>())
        FitCaption(widget);
}

} // namespace vuzovazu
