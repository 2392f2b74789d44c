#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

class Probe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !fired_) {
            fired_ = true;
            // Stamped once the whole first frame is painted: the window's paint event comes
            // before those of its children, which are painted in the same pass, and a
            // zero-time timer runs when that pass is over. A window whose children load their
            // fonts as they paint pays for it inside the frame, as one that loads them before.
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                const long long at =
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
                // The peak once the window is on the screen whole and the program waits for
                // the user: what it holds as it sits there, not only before its first frame.
                QTimer::singleShot(300, qApp, [at] {
                    std::printf("first-paint %lld %ld\n", at, PeakResidentKb());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool fired_ = false;
};

} // namespace

void ProbeFirstPaint(QWidget* window) {
    window->installEventFilter(new Probe(window));
}
