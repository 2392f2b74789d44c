#pragma once

// Telling a screen reader of a change away from the control the user is on.
//
// Qt 6.4 has no announcement to send, and Orca speaks only what happens to the object that
// has its focus, with one exception: a notification that appears is read out wherever the
// focus is. So a window announces by showing, to assistive technology only, a notification
// that holds the text; nothing is drawn.

#include <QString>

#include <functional>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace vuzovazu {

// Tells text through window's notification once the window's announcements pause long
// enough for the screen reader to have caught up (half a second after a single one, longer
// after a quick run of them), the last one only, if window is then the active window and
// assistive technology is listening; otherwise does nothing.
void Announce(QWidget* window, const QString& text);

// Whether window has an announcement waiting for its pause to end.
bool AnnouncementPending(const QWidget* window);

// The notification Announce shows for window, as assistive technology reads it; none before
// the window's first announcement, and invisible until it is first shown.
QAccessibleInterface* Notification(const QWidget* window);

// Calls changed with whether assistive technology is listening: at once, and again each time
// that changes, for as long as owner lives.
void FollowAssistiveTechnology(QObject* owner, std::function<void(bool)> changed);

} // namespace vuzovazu
