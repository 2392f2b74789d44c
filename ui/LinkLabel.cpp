#include "ui/LinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vuzovazu {

namespace {

// A caption as it is spoken: "Name <address>" is read with its angle brackets by a screen
// reader, so it is told as "Name, address".
QString SpokenCaption(const QString& caption) {
    const qsizetype open = caption.lastIndexOf(QLatin1String(" <"));
    if (open <= 0 || !caption.endsWith(QLatin1Char('>')))
        return caption;
    return caption.left(open) + QLatin1String(", ") +
           caption.mid(open + 2, caption.size() - open - 3);
}

// What a screen reader is told: a link, its caption, and its target.
class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const auto* link = static_cast<const TLinkLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return SpokenCaption(link->text());
        case QAccessible::Description:
        case QAccessible::Value:
            return link->Target();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TLinkLabel*>(widget())->Activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vuzovazu::TLinkLabel") && object->isWidgetType())
        return new TLinkAccessible(static_cast<TLinkLabel*>(object));
    return nullptr;
}

} // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    setPalette(navy);
}

void TLinkLabel::SetTarget(const QString& target) {
    target_ = target;
    setToolTip(target);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            emit clicked();
            return; // not the dialog's default button as well
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // The style draws the mark only once Tab has been pressed in the window; the window opens
    // with the focus on its first link, and a keyboard user must see that it is there.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.rect = rect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

} // namespace vuzovazu
