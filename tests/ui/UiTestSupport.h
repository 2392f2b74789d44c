#pragma once

#include "Application.h"
#include "DesktopOpener.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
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

// Stands in for the desktop's opener for the life of a test, so that no program starts:
// records every target and answers as told.
struct RecordingOpener {
    QStringList opened;
    bool answer = true;
    RecordingOpener() {
        SetDesktopOpener([this](const QString& target) {
            opened << target;
            return answer;
        });
    }
    ~RecordingOpener() { SetDesktopOpener({}); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;
};

} // namespace vuzovazu::test
