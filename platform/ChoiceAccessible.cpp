#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace vuzovazu {

namespace {

// Qt names a drop-down list by the choice it shows, so a screen reader says "A.D." where the
// list is the era. Here the list is named by its own name, when it has one, and the choice
// is its value; the popup list and the actions stay as Qt gives them.
class TChoiceAccessible : public QAccessibleWidget {
public:
    explicit TChoiceAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || (t == QAccessible::Name && Box()->accessibleName().isEmpty()))
            return Box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return {showMenuAction(), pressAction(), setFocusAction()};
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (Box()->view()->isVisible())
                Box()->hidePopup();
            else
                Box()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

QAccessibleInterface* ChoiceAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox") && object->isWidgetType())
        return new TChoiceAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace vuzovazu
