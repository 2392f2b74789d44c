/*
 * Collects what Qt reports while the application object is being made, and turns a fatal message
 * into one line on stderr and exit status 1. The constructor installs Hold as Qt's message
 * handler; Done puts the earlier handler back and replays the collected messages. A Qt handler is
 * a plain function without an object, so the state is kept at file scope and serves one
 * TStartupMessages at a time.
 */
#include "app/StartupMessages.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Holds the caller's pointer, not a copy, so the text must outlive the messages; RunCalculator
// passes a literal.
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

// Whether Qt's Wayland platform plugin (package qt6-wayland) is where Qt looks for it.
bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QLatin1String("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        HeldMessages().append({type, message});
        (void)context;
        return;
    }
    (void)context;
    // The telling words may stand in an earlier warning and not in the fatal message, so all of
    // them are joined before the search.
    QStringList reasons;
    for (const Held& held : HeldMessages())
        reasons << held.message.simplified();
    reasons << message.simplified();
    const bool noDisplay = reasons.join(QLatin1Char(' '))
                               .contains(QLatin1String("connect to display"), Qt::CaseInsensitive);
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An explicit platform choice is tested first, because the display variables would not explain
    // its failure.
    if (platform.startsWith("wayland") && !WaylandPluginInstalled()) {
        // Qt's own words would only say that no plugin of that name was found.
        std::fprintf(stderr,
                     "%s: cannot open a window: QT_QPA_PLATFORM=%s asks for Qt's Wayland "
                     "support, which is not installed: install the package qt6-wayland\n",
                     Program, platform.constData());
    } else if (noDisplay && display.isEmpty() && !wayland.isEmpty()) {
        // A Wayland session without X: Qt reaches it only through its Wayland plugin.
        if (!WaylandPluginInstalled())
            std::fprintf(stderr,
                         "%s: cannot open a window: this is a Wayland session "
                         "(WAYLAND_DISPLAY=%s) without an X display, and Qt's Wayland support "
                         "is not installed: install the package qt6-wayland\n",
                         Program, wayland.constData());
        else
            std::fprintf(stderr,
                         "%s: cannot open a window: this is a Wayland session "
                         "(WAYLAND_DISPLAY=%s) without an X display: run it with "
                         "QT_QPA_PLATFORM=wayland\n",
                         Program, wayland.constData());
    } else if (noDisplay) {
        // Qt's own words here are a list of plugins and advice to reinstall: say what is wrong.
        std::fprintf(stderr,
                     "%s: cannot open a window: no display could be reached (DISPLAY=%s). Run it "
                     "in a desktop session, or under a virtual display: xvfb-run %s\n",
                     Program, display.isEmpty() ? "not set" : display.constData(), Program);
    } else {
        std::fprintf(stderr, "%s: cannot open a window: %s\n", Program,
                     reasons.join(QLatin1Char(' ')).toLocal8Bit().constData());
    }
    std::fflush(stderr);
    // Returning would let Qt abort; _Exit leaves at once and runs no destructors, so Done does not
    // print the held messages as well.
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
    // Makes a second call do nothing: RunCalculator calls Done itself and the destructor calls it
    // again.
    if (!Holding)
        return;
    Holding = false;
    // Must come before the replay: qt_message_output goes through the installed handler, and Hold
    // would append to the list being walked.
    qInstallMessageHandler(Previous);
    for (const Held& held : HeldMessages())
        qt_message_output(held.type, QMessageLogContext(), held.message);
    HeldMessages().clear();
}
