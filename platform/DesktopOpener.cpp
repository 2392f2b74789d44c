#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace vuzovazu {

namespace {

DesktopOpenFunction& Opener() {
    static DesktopOpenFunction opener;
    return opener;
}

DesktopOpenFailure& OnFailure() {
    static DesktopOpenFailure onFailure;
    return onFailure;
}

void ReportFailure(const QString& target) {
    if (OnFailure())
        OnFailure()(target);
}

} // namespace

bool OpenOnDesktop(const QString& target) {
    if (Opener())
        return Opener()(target);
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    // Owned by the application, so that a window closed meanwhile takes nothing with it; gone
    // once the opener has ended. The opener hands the address on and ends at once.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, target](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             ReportFailure(target);
                         opener->deleteLater();
                     });
    opener->start();
    // Starting is quick; what the opener does next is not waited for.
    if (!opener->waitForStarted(5000)) {
        opener->deleteLater();
        return false;
    }
    return true;
}

void SetDesktopOpener(DesktopOpenFunction opener) {
    Opener() = std::move(opener);
}

void SetDesktopOpenFailure(DesktopOpenFailure onFailure) {
    OnFailure() = std::move(onFailure);
}

} // namespace vuzovazu
