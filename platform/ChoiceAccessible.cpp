#include "platform/Accessibility.h"
#include "platform/TextPieces.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include <algorithm>

namespace vuzovazu {

namespace {

// When the list drops down, Qt tells the focus on the list ("List with 2 items") and not on
// the choice the list opens at, which a screen reader then never reads. The choice is told
// as having the focus once the list has it.
class TDroppedChoiceNews : public QObject {
public:
    static constexpr QLatin1StringView Name{"vuzovazu-dropped-choice-news"};

    explicit TDroppedChoiceNews(QComboBox* box) : QObject(box), box_(box) {
        setObjectName(Name);
        box->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_->view() && event->type() == QEvent::FocusIn)
            // After Qt's own news of the focus on the list.
            QMetaObject::invokeMethod(this, &TDroppedChoiceNews::TellChoice, Qt::QueuedConnection);
        return false;
    }

private:
    void TellChoice() {
        QAbstractItemView* view = box_->view();
        const QModelIndex current = view->currentIndex();
        if (!QAccessible::isActive() || !view->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        QAccessibleTableInterface* table = list != nullptr ? list->tableInterface() : nullptr;
        if (QAccessibleInterface* choice =
                table != nullptr ? table->cellAt(current.row(), current.column()) : nullptr) {
            QAccessibleEvent focus(choice, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    QComboBox* box_;
};

// Qt names a drop-down list by the choice it shows, so a screen reader says "A.D." where the
// list is the era. Here the list is named by its own name, when it has one, and the choice
// shown is its value and its text. The list it drops down is part of it only while it is
// down: closed, its items would claim to be on the screen.
class TChoiceAccessible : public QAccessibleWidget, public TPiecedTextInterface {
public:
    explicit TChoiceAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        if (box->findChild<QObject*>(TDroppedChoiceNews::Name, Qt::FindDirectChildrenOnly) ==
            nullptr)
            new TDroppedChoiceNews(box);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && Box()->accessibleName().isEmpty()))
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

    int childCount() const override { return Box()->view()->isVisible() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(Box()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childCount() == 1 && child != nullptr && child->object() == Box()->view() ? 0 : -1;
    }

    // The text interface, read-only, over the choice shown.
    QString text(int start, int end) const override {
        return TextRange(Box()->currentText(), start, end);
    }
    int characterCount() const override { return int(Box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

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
