#include "HelpViewer.h"

#include "DesktopOpener.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace vuzovazu {

namespace {
const QString ContentsTopic = QStringLiteral("IDH_CONTENTS");
}

THelpViewer::THelpViewer(QWidget* owner) : QTextBrowser(owner) {
    // A window of its own even when owned by another; without an owner it goes when closed.
    setWindowFlag(Qt::Window);
    if (!owner)
        setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vuzovazu Help"));
    QFont plain = font();
    plain.setBold(false);
    plain.setPixelSize(14);
    setFont(plain);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    resize(560, 620);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpViewer::Follow);
}

bool THelpViewer::Open(const QString& file, const QString& topic, QString* error) {
    if (file != file_) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            *error = in.errorString();
            return false;
        }
        const QByteArray html = in.readAll();
        if (in.error() != QFile::NoError) {
            *error = in.errorString();
            return false;
        }
        document()->setBaseUrl(
            QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));
        setHtml(QString::fromUtf8(html));
        file_ = file;
    }
    JumpTo(ContentsTopic);
    if (!topic.isEmpty())
        JumpTo(topic);
    show();
    raise();
    activateWindow();
    return true;
}

void THelpViewer::JumpTo(const QString& topic) {
    currentTopic_ = topic;
    scrollToAnchor(topic);
}

void THelpViewer::Follow(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        JumpTo(link.fragment());
        return;
    }
    OpenOnDesktop(link.toString());
}

} // namespace vuzovazu
