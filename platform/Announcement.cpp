#include "platform/Announcement.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
// each digit.
//
// The pause is long enough for the screen reader to have caught up. Every change of the
// window's results brings Orca some fifteen events (the window sends no more than it must),
// and Orca drops a notification that it takes from its queue with more than fifty still
// waiting (its "flood"), or that is still queued when a selection change makes it prune the
// queue. So each change adds to an estimate of Orca's backlog, which drains at a rate a busy
// two-core machine keeps (a quiet one works through some two hundred a second), and the
// notification waits until that estimate is low: half a second after a single step or a year
// typed, about a second after eight quick steps, longer only while they go on.
class TAnnouncer : public QObject {
public:
    static constexpr QLatin1StringView Name{"vuzovazu-announcer"};
    static constexpr int ShortestPauseMs = 500;
    static constexpr int LongestPauseMs = 4000;
    static constexpr double EventsPerChange = 15;
    static constexpr double EventsPerSecond = 60;
    static constexpr double CalmBacklog = 20;

    explicit TAnnouncer(QWidget* window)
        : QObject(window), window_(window),
          id_(QAccessible::registerAccessibleInterface(new TNotificationAccessible(window))) {
        setObjectName(Name);
        pause_.setSingleShot(true);
        connect(&pause_, &QTimer::timeout, this, [this] {
            if (Listening() && window_->isActiveWindow())
                Notification()->Show(pending_);
        });
        sinceChange_.start();
    }
    ~TAnnouncer() override { QAccessible::deleteAccessibleInterface(id_); }

    void Announce(const QString& text) {
        pending_ = text;
        const double drained = sinceChange_.restart() / 1000.0 * EventsPerSecond;
        backlog_ = std::max(0.0, backlog_ - drained) + EventsPerChange;
        const double calmMs = (backlog_ - CalmBacklog) / EventsPerSecond * 1000;
        pause_.start(std::clamp(static_cast<int>(calmMs), ShortestPauseMs, LongestPauseMs));
    }
    bool Pending() const { return pause_.isActive(); }
    TNotificationAccessible* Notification() const {
        return static_cast<TNotificationAccessible*>(QAccessible::accessibleInterface(id_));
    }

private:
    QWidget* window_;
    QAccessible::Id id_;
    QTimer pause_;
    QString pending_;
    QElapsedTimer sinceChange_;
    double backlog_ = 0;
};

TAnnouncer* AnnouncerOf(const QWidget* window) {
    return dynamic_cast<TAnnouncer*>(
        window->findChild<QObject*>(TAnnouncer::Name, Qt::FindDirectChildrenOnly));
}

} // namespace

void Announce(QWidget* window, const QString& text) {
    if (!Listening() || !window->isActiveWindow())
        return;
    TAnnouncer* announcer = AnnouncerOf(window);
    if (announcer == nullptr)
        announcer = new TAnnouncer(window);
    announcer->Announce(text);
}

QAccessibleInterface* Notification(const QWidget* window) {
    const TAnnouncer* announcer = AnnouncerOf(window);
    return announcer != nullptr ? announcer->Notification() : nullptr;
}

bool AnnouncementPending(const QWidget* window) {
    const TAnnouncer* announcer = AnnouncerOf(window);
    return announcer != nullptr && announcer->Pending();
}

void FollowAssistiveTechnology(QObject* owner, std::function<void(bool)> changed) {
    new TActivationFollower(owner, std::move(changed));
}

} // namespace vuzovazu
