#pragma once

// The application object the windows talk to: its title, the help file, the error box for
// failures that escape an event handler, help requests and termination.
//
// Qt's libraries are built without exception support, so an exception must never unwind
// through a Qt frame. Every place where Qt calls into one of our handlers goes through
// Guard (Bind does this for signals); a failure ends the handler and everything it ran
// nested, and is shown once in the error box.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace vuzovazu {

class THelpViewer;

class TApplication {
public:
    QString Title;
    QString HelpFile;           // a bare file name, looked for along HelpSearchPath
    QStringList HelpSearchPath; // empty: DefaultHelpSearchPath of the program's folder

    // The first window created; windows opened for the application (the help) belong to it
    // and go with it, before the Qt application object does.
    QPointer<QWidget> MainForm;

    // Where message boxes go; tests replace it to read them without a modal loop.
    using MessageSink =
        std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)>;
    MessageSink ShowMessage;

    TApplication();

    template <typename Handler> void Guard(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& e) {
            ShowException(QString::fromUtf8(e.what()));
        } catch (...) {
            ShowException(QStringLiteral("Unexpected error"));
        }
    }

    // The error box: the message, with "." added unless it already ends in "." or a
    // character that sorts before it.
    void ShowException(const QString& message);

    // Opens the help file at its contents, then jumps to topic. When the file cannot be
    // found or read a message says so and the program goes on. Asked for from a box or
    // window that blocks the others, the help window opens over that one, so that it can be
    // read and used while it is up.
    void HelpJump(const QString& topic);
    THelpViewer* HelpViewer() const; // null until help was asked for

    void Terminate();
    bool Terminated() const { return terminated_; }

private:
    QPointer<THelpViewer> helpViewer_;
    bool terminated_ = false;
};

TApplication& Application();

// Beside the program (the build tree), then the data folder that an install puts beside the
// program's bin folder (share/vuzovazu).
QStringList DefaultHelpSearchPath(const QString& programDir);

// Connects a signal to a handler method through Guard.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection Bind(Sender* sender, Signal signal, Receiver* receiver,
                             void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        Application().Guard([&] { (receiver->*handler)(); });
    });
}

} // namespace vuzovazu
