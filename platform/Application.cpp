#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace vuzovazu {

QStringList DefaultHelpSearchPath(const QString& programDir) {
    // The data folder is found from the program's own folder, never from the prefix it was
    // built for: an install under any prefix or DESTDIR, or an unpacked package, works as is.
    return {programDir, QDir::cleanPath(programDir + QLatin1Char('/') +
                                        QStringLiteral(VUZOVAZU_DATA_FROM_BIN))};
}

TApplication& Application() {
    static TApplication application;
    return application;
}

TApplication::TApplication() {
    InstallAccessibility();
    ShowMessage = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, MainForm); // centred on it
        QFont plain = box.font();
        plain.setBold(false);
        box.setFont(plain);
        const QPointer<QWidget> before = QApplication::activeWindow();
        box.exec();
        // The window the box came over has the keyboard back: a window manager that
        // refused the box the focus (to keep it from being stolen) gives it back to no one
        // when the box goes.
        if (before && before->isVisible())
            before->activateWindow();
    };
}

void TApplication::ShowException(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    ShowMessage(QMessageBox::Critical, Title, text);
}

void TApplication::HelpJump(const QString& topic) {
    QStringList path = HelpSearchPath;
    if (path.isEmpty())
        path = DefaultHelpSearchPath(QCoreApplication::applicationDirPath());
    QString found;
    for (const QString& dir : path) {
        const QFileInfo candidate(QDir(dir), HelpFile);
        if (candidate.isFile()) {
            found = candidate.absoluteFilePath();
            break;
        }
    }
    QString error;
    if (found.isEmpty()) {
        error = QStringLiteral("The help file %1 was not found. Looked in:\n%2")
                    .arg(HelpFile, QDir::toNativeSeparators(path.join(QLatin1Char('\n'))));
    } else {
        QWidget* owner = QApplication::activeModalWidget();
        if (owner == nullptr)
            owner = MainForm;
        if (!helpViewer_)
            helpViewer_ = new THelpViewer(owner);
        else if (helpViewer_->parentWidget() != owner)
            helpViewer_->setParent(owner, helpViewer_->windowFlags());
        if (!helpViewer_->Open(found, topic, &error))
            error = QStringLiteral("The help file %1 could not be read: %2").arg(found, error);
    }
    if (!error.isEmpty())
        ShowMessage(QMessageBox::Warning, Title, error);
}

THelpViewer* TApplication::HelpViewer() const {
    return helpViewer_;
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

} // namespace vuzovazu
