#include "StartupMessages.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

const char* Program = "";
QtMessageHandler Previous = nullptr;
bool Holding = false;

struct Held {
    QtMsgType type;
    QString message;
};
QList<Held>& HeldMessages() {
    static QList<Held> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        HeldMessages().append({type, message});
        (void)context;
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "%s: cannot open a window: no display could be reached (DISPLAY=%s). Run it in "
                 "a desktop session, or under a virtual display: xvfb-run %s\n",
                 Program, display.isEmpty() ? "not set" : display.constData(), Program);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

TStartupMessages::TStartupMessages(const char* program) {
    Program = program;
    Previous = qInstallMessageHandler(Hold);
    Holding = true;
}

TStartupMessages::~TStartupMessages() {
    Done();
}

void TStartupMessages::Done() {
    if (!Holding)
        return;
    Holding = false;
    qInstallMessageHandler(Previous);
    for (const Held& held : HeldMessages())
        qt_message_output(held.type, QMessageLogContext(), held.message);
    HeldMessages().clear();
}
