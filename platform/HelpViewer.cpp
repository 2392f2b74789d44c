#include "platform/HelpViewer.h"

#include "platform/Accessibility.h"
#include "platform/DesktopOpener.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace vuzovazu {

namespace {

// Where the anchor named name is in document, or -1.
int AnchorPosition(const QTextDocument* document, const QString& name) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
    return -1;
}
} // namespace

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
    // A caret the arrow keys move, as in a document of a word processor: a person reading
    // with a screen reader hears the line, word or character it reaches. Tab still goes from
    // link to link.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    resize(560, 620);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpViewer::Follow);
    TellHelpNews(this);
}

// 560 by 620 where the screen has room, and never larger than the free area of the screen
// the calculator is on (without panels and docks), in the desktop's own units, so at any
// scale; centred there.
void THelpViewer::FitOnScreen() {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The frame a window manager adds is not known before the window is shown: room for a
    // title bar and borders is kept.
    constexpr int frameWidth = 16;
    constexpr int frameHeight = 48;
    const QSize size(std::min(560, area.width() - frameWidth),
                     std::min(620, area.height() - frameHeight));
    resize(size);
    move(area.x() + (area.width() - frameWidth - size.width()) / 2 + frameWidth / 2,
         area.y() + (area.height() - frameHeight - size.height()) / 2 + frameHeight -
             frameWidth / 2);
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
    if (!isVisible())
        FitOnScreen();
    show();
    raise();
    activateWindow();
    // The text itself has the keyboard: a window activated without a focus widget offers Tab
    // to its first child, and here that is the text browser's own link navigation, which
    // leaves the window with no focus at all.
    setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void THelpViewer::JumpTo(const QString& topic) {
    if (at_ >= 0 && visited_[at_] == topic) {
        Show(topic);
        return;
    }
    visited_.resize(at_ + 1);
    visited_ << topic;
    at_ = visited_.size() - 1;
    Show(topic);
}

void THelpViewer::Show(const QString& topic) {
    currentTopic_ = topic;
    // The caret goes to the topic's heading too, so that reading on, and a screen reader's
    // account of the move, start where the eye does.
    if (const int at = AnchorPosition(document(), topic); at >= 0) {
        QTextCursor cursor(document());
        cursor.setPosition(at);
        setTextCursor(cursor);
    }
    scrollToAnchor(topic);
}

void THelpViewer::Back() {
    if (CanGoBack())
        Show(visited_[--at_]);
}

void THelpViewer::Forward() {
    if (CanGoForward())
        Show(visited_[++at_]);
}

void THelpViewer::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        close();
        return;
    }
    if (mods == Qt::AltModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        event->key() == Qt::Key_Left ? Back() : Forward();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

bool THelpViewer::focusNextPrevChild(bool next) {
    const QTextCursor before = textCursor();
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor after = textCursor();
    if (after.selectionStart() != before.selectionStart() ||
        after.selectionEnd() != before.selectionEnd())
        emit LinkHighlighted();
    return moved;
}

void THelpViewer::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    QAction* first = menu->actions().value(0);
    QAction* back = new QAction(QStringLiteral("Back\tAlt+Left"), menu.get());
    QAction* forward = new QAction(QStringLiteral("Forward\tAlt+Right"), menu.get());
    back->setEnabled(CanGoBack());
    forward->setEnabled(CanGoForward());
    connect(back, &QAction::triggered, this, &THelpViewer::Back);
    connect(forward, &QAction::triggered, this, &THelpViewer::Forward);
    menu->insertActions(first, {back, forward});
    menu->insertSeparator(first);
    menu->exec(event->globalPos());
}

void THelpViewer::Follow(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        JumpTo(link.fragment());
        return;
    }
    OpenOnDesktop(link.toString());
}

} // namespace vuzovazu
