#pragma once

#include "Application.h"

#include <QMessageBox>
#include <QString>
#include <QVector>

namespace vuzovazu::test {

struct Message {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// Catches the application's message boxes for the life of a test instead of showing them.
class MessageRecorder {
public:
    MessageRecorder() {
        previous_ = Application().ShowMessage;
        Application().ShowMessage = [this](QMessageBox::Icon icon, const QString& caption,
                                           const QString& text) {
            messages.append({icon, caption, text});
        };
    }
    ~MessageRecorder() { Application().ShowMessage = previous_; }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QVector<Message> messages;

private:
    TApplication::MessageSink previous_;
};

} // namespace vuzovazu::test
