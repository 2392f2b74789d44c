#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vuzovazu {

namespace {

// A window made of a plain widget is a "filler" to Qt, and every child it holds is part of
// it, hidden or not: a screen reader would find the calculator's hidden day-name list, and
// its items claiming to be on the screen. Here such a window is a window, and a child hidden
// on purpose is not in it.
class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // The child widgets Qt would list, less those hidden and other windows.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden())
                children << child;
        }
        return children;
    }
};

} // namespace

// For the program's own windows that are plain widgets, and for the help window, which is
// its text view.
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow() ||
        !QLatin1String(object->metaObject()->className()).startsWith(QLatin1String("vuzovazu::")))
        return nullptr;
    if (className == QLatin1String("QWidget") ||
        className == QLatin1String("vuzovazu::THelpViewer"))
        return new TWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace vuzovazu
