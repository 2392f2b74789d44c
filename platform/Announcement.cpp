#include "Announcement.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vuzovazu {

namespace {

// Whether assistive technology listens, as the platform said last. Qt answers isActive() from
// the platform's bridge, but tells each change to every observer; the program keeps what it
// was told, so that all its windows agree with one another.
class TListening : public QAccessible::ActivationObserver {
public:
    TListening() : listening_(QAccessible::isActive()) {
        QAccessible::installActivationObserver(this);
    }
    void accessibilityActiveChanged(bool active) override { listening_ = active; }
    bool Listening() const { return listening_; }

private:
    bool listening_;
};

bool Listening() {
    static TListening listening;
    return listening.Listening();
}

class TActivationFollower : public QObject, public QAccessible::ActivationObserver {
public:
    TActivationFollower(QObject* owner, std::function<void(bool)> changed)
        : QObject(owner), changed_(std::move(changed)) {
        QAccessible::installActivationObserver(this);
        changed_(Listening());
    }
    ~TActivationFollower() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override { changed_(active); }

private:
    std::function<void(bool)> changed_;
};

// The notification itself: no widget, only what assistive technology is told. It is showing
// from its first announcement on.
class TNotificationAccessible : public QAccessibleInterface {
public:
    explicit TNotificationAccessible(QWidget* window) : window_(window) {}

    // Told as the notification appearing: one event, which Orca reads whether or not it was
    // showing already (a hide first would only give it a second event to work through).
    void Show(const QString& text) {
        text_ = text;
        shown_ = true;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !shown_;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> window_;
    QString text_;
    bool shown_ = false;
};

// Keeps a window's notification for as long as the window lives, and shows it once the
// changes have paused: a user typing a year hears the answer for the year typed, not one for
// each digit, and the screen reader is not flooded. Orca drops a notification that arrives
// while it has a long queue of events to work through, and every keystroke here brings it
// some thirty.
class TAnnouncer : public QObject {
public:
    static constexpr QLatin1StringView Name{"vuzovazu-announcer"};
    static constexpr int PauseMs = 500;

    explicit TAnnouncer(QWidget* window)
        : QObject(window), window_(window),
          id_(QAccessible::registerAccessibleInterface(new TNotificationAccessible(window))) {
        setObjectName(Name);
        pause_.setSingleShot(true);
        pause_.setInterval(PauseMs);
        connect(&pause_, &QTimer::timeout, this, [this] {
            if (Listening() && window_->isActiveWindow())
                Notification()->Show(pending_);
        });
    }
    ~TAnnouncer() override { QAccessible::deleteAccessibleInterface(id_); }

    void Announce(const QString& text) {
        pending_ = text;
        pause_.start();
    }
    TNotificationAccessible* Notification() const {
        return static_cast<TNotificationAccessible*>(QAccessible::accessibleInterface(id_));
    }

private:
    QWidget* window_;
    QAccessible::Id id_;
    QTimer pause_;
    QString pending_;
};

} // namespace

void Announce(QWidget* window, const QString& text) {
    if (!Listening() || !window->isActiveWindow())
        return;
    auto* announcer = dynamic_cast<TAnnouncer*>(
        window->findChild<QObject*>(TAnnouncer::Name, Qt::FindDirectChildrenOnly));
    if (announcer == nullptr)
        announcer = new TAnnouncer(window);
    announcer->Announce(text);
}

QAccessibleInterface* Notification(const QWidget* window) {
    const auto* announcer = dynamic_cast<const TAnnouncer*>(
        window->findChild<QObject*>(TAnnouncer::Name, Qt::FindDirectChildrenOnly));
    return announcer != nullptr ? announcer->Notification() : nullptr;
}

void FollowAssistiveTechnology(QObject* owner, std::function<void(bool)> changed) {
    new TActivationFollower(owner, std::move(changed));
}

} // namespace vuzovazu
