#pragma once

#include "Application.h"
#include "Cycle.h"
#include "DesktopOpener.h"
#include "ResultTexts.h"

#include <QLabel>
#include <QLineEdit>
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

// What the calculator window shows in its seven result fields, in the order of TResultTexts.
inline QStringList ShownResults(const QWidget& window) {
    static const char* const names[] = {"jMayan",  "KinDays",  "KinLbl1", "KinLeft",
                                        "KinLbl2", "Harmonic", "Tzolkin"};
    QStringList shown;
    for (const char* name : names) {
        const QWidget* field = window.findChild<QWidget*>(name);
        if (const auto* edit = qobject_cast<const QLineEdit*>(field))
            shown << edit->text();
        else
            shown << qobject_cast<const QLabel*>(field)->text();
    }
    return shown;
}

// What the core gives for a date, in the same order.
inline QStringList CoreResults(const TCycleInput& input) {
    const TResultTexts texts = FormatResults(CalculateCycle(input));
    QStringList all;
    for (std::size_t f = 0; f < ResultFieldCount; ++f)
        all << QString::fromStdString(FieldText(texts, TResultField(f)));
    return all;
}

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
