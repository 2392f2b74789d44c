#include "platform/Accessibility.h"
#include "platform/HelpViewer.h"
#include "platform/TextPieces.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace vuzovazu {

namespace {

// A link of the help text: where it lies in the document, its caption and where it leads.
struct TLinkSpan {
    int Start = 0;
    int End = 0;
    QString Target;
    QString Caption;
};

QList<TLinkSpan> LinksOf(const QTextDocument* document) {
    QList<TLinkSpan> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            // One link may be drawn in pieces of different formats.
            if (!links.isEmpty() && links.back().Target == format.anchorHref() &&
                links.back().End == fragment.position()) {
                links.back().End += fragment.length();
                links.back().Caption += fragment.text();
            } else {
                links << TLinkSpan{fragment.position(), fragment.position() + fragment.length(),
                                   format.anchorHref(), fragment.text()};
            }
        }
    }
    return links;
}

bool IsTopicLink(const QString& target) {
    return target.startsWith(QLatin1Char('#'));
}

// Where a stretch of the document is on the screen: from its first character to its last,
// on the line it starts on.
QRect ScreenRect(const THelpViewer* viewer, int start, int end) {
    QTextCursor cursor(viewer->document());
    cursor.setPosition(std::clamp(start, 0, viewer->document()->characterCount() - 1));
    const QRect first = viewer->cursorRect(cursor);
    cursor.setPosition(std::clamp(end, 0, viewer->document()->characterCount() - 1));
    QRect last = viewer->cursorRect(cursor);
    QRect local = first;
    local.setRight(last.top() == first.top() ? last.left() : viewer->viewport()->width() - 1);
    return QRect(viewer->viewport()->mapToGlobal(local.topLeft()), local.size());
}

class THelpLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    THelpLinkAccessible(THelpViewer* viewer, TLinkSpan span) : viewer_(viewer), span_(span) {}

    bool isValid() const override { return !viewer_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return viewer_ ? viewer_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return viewer_ ? QAccessible::queryAccessibleInterface(viewer_->viewport()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return span_.Caption;
        case QAccessible::Value:
            return span_.Target;
        case QAccessible::Description:
            // A topic of the help is named by the link's own words; an address outside it is
            // worth hearing.
            return IsTopicLink(span_.Target) ? QString() : span_.Target;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return viewer_ ? ScreenRect(viewer_, span_.Start, span_.End) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    // A link's words are read as part of the document's text, and a screen reader's flat
    // review reads every object that is showing: a link that showed itself would be read a
    // second time on its line. So a link never claims to be showing; it has the focus while
    // the keyboard highlights it (Tab moves the highlight, Enter follows it), and its place
    // on the screen is still given for pointing at it.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.linked = true;
        s.readOnly = true;
        s.focusable = true;
        s.offscreen = true;
        s.invisible = !viewer_ || !viewer_->isVisible();
        s.focused = !s.invisible && viewer_->hasFocus() && IsHighlighted();
        return s;
    }

    bool IsHighlighted() const {
        const QTextCursor cursor = viewer_->textCursor();
        return cursor.selectionStart() == span_.Start && cursor.selectionEnd() == span_.End;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (viewer_ && action == pressAction())
            viewer_->Follow(QUrl(span_.Target));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<THelpViewer> viewer_;
    TLinkSpan span_;
};

// The marks a text document keeps between its blocks and around its frames and tables
// (U+2029, U+2028, and the noncharacters U+FDD0 and U+FDD1) are nothing a person should hear:
// each is told as a line end, one character for one so that offsets stay the document's, and
// a table is read a cell a line.
QString ReadableText(QString text) {
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) ||
            c == QChar(0xFDD1))
            c = u'\n';
    return text;
}

// The help text as a read-only document, with its links as its children.
class THelpDocumentAccessible : public QAccessibleWidget, public TPiecedTextInterface {
public:
    explicit THelpDocumentAccessible(QWidget* viewport)
        : QAccessibleWidget(viewport, QAccessible::Document) {}
    ~THelpDocumentAccessible() override { DropLinks(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Viewer()->windowTitle();
        if (t == QAccessible::Value)
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        s.focusable = true;
        s.focused = Viewer()->hasFocus();
        return s;
    }

    int childCount() const override { return int(Links().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessible::Id>& links = Links();
        return index >= 0 && index < int(links.size())
                   ? QAccessible::accessibleInterface(links[std::size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessible::Id>& links = Links();
        for (std::size_t i = 0; i < links.size(); ++i)
            if (QAccessible::accessibleInterface(links[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (const QAccessible::Id id : Links())
            if (QAccessibleInterface* link = QAccessible::accessibleInterface(id);
                link && link->rect().contains(x, y))
                return link;
        return nullptr;
    }

    // The text interface, over the document's characters.
    QString text(int start, int end) const override {
        const TTextRange range = ClampTextRange(characterCount(), start, end);
        QTextCursor cursor(Viewer()->document());
        cursor.setPosition(range.Start);
        cursor.setPosition(range.End, QTextCursor::KeepAnchor);
        return ReadableText(cursor.selectedText());
    }
    int characterCount() const override { return Viewer()->document()->characterCount() - 1; }
    int cursorPosition() const override { return Viewer()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Viewer()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        Viewer()->setTextCursor(cursor);
    }
    int selectionCount() const override { return Viewer()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = Viewer()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0)
            return;
        QTextCursor cursor = Viewer()->textCursor();
        cursor.clearSelection();
        Viewer()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        QTextCursor cursor = Viewer()->textCursor();
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        Viewer()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override {
        return ScreenRect(Viewer(), offset, offset + 1);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Viewer()->cursorForPosition(Viewer()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        Viewer()->ensureCursorVisible();
    }

    // The link the keyboard has highlighted, if any.
    QAccessibleInterface* HighlightedLink() const {
        for (const QAccessible::Id id : Links())
            if (auto* link =
                    static_cast<THelpLinkAccessible*>(QAccessible::accessibleInterface(id));
                link && link->IsHighlighted())
                return link;
        return nullptr;
    }

private:
    THelpViewer* Viewer() const { return static_cast<THelpViewer*>(widget()->parentWidget()); }

    // The links of the document as it is now; made again when its text has changed.
    const std::vector<QAccessible::Id>& Links() const {
        const QTextDocument* document = Viewer()->document();
        if (document != document_ || document->revision() != revision_) {
            DropLinks();
            for (const TLinkSpan& span : LinksOf(document))
                links_.push_back(QAccessible::registerAccessibleInterface(
                    new THelpLinkAccessible(Viewer(), span)));
            document_ = document;
            revision_ = document->revision();
        }
        return links_;
    }
    void DropLinks() const {
        for (const QAccessible::Id id : links_)
            QAccessible::deleteAccessibleInterface(id);
        links_.clear();
    }

    mutable std::vector<QAccessible::Id> links_;
    mutable const QTextDocument* document_ = nullptr;
    mutable int revision_ = -1;
};

// The help window is itself the text browser, so Qt tells the focus, the caret and the
// selection of its text as news of the window, and a screen reader stays on the window's
// frame. They are told again here as news of the document, and a link the keyboard
// highlights as the focus on that link.
class THelpNews : public QObject {
public:
    explicit THelpNews(THelpViewer* viewer) : QObject(viewer), viewer_(viewer) {
        viewer->installEventFilter(this);
        connect(viewer, &QTextEdit::cursorPositionChanged, this, [this] {
            if (QAccessibleInterface* document = Document()) {
                TellFocus(document);
                QAccessibleTextCursorEvent event(document, viewer_->textCursor().position());
                QAccessible::updateAccessibility(&event);
            }
        });
        connect(viewer, &QTextEdit::selectionChanged, this, &THelpNews::TellSelection);
        connect(viewer, &THelpViewer::LinkHighlighted, this, &THelpNews::TellSelection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewer_ && event->type() == QEvent::FocusIn)
            // After Qt's own news of the focus on the window, which this one follows.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QAccessibleInterface* document = Document();
                        document && viewer_->hasFocus())
                        Focus(document);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    void TellSelection() {
        QAccessibleInterface* document = Document();
        if (document == nullptr)
            return;
        const QTextCursor cursor = viewer_->textCursor();
        QAccessibleTextSelectionEvent event(document, cursor.selectionStart(),
                                            cursor.selectionEnd());
        event.setCursorPosition(cursor.position());
        QAccessible::updateAccessibility(&event);
        TellFocus(document);
    }

    void TellFocus(QAccessibleInterface* document) {
        if (!viewer_->hasFocus())
            return;
        // The focus goes to the link highlighted, and back to the document when none is (a
        // link followed, a click in the text), so that the reader follows the caret again.
        QAccessibleInterface* link =
            static_cast<THelpDocumentAccessible*>(document)->HighlightedLink();
        if (link != nullptr)
            Focus(link);
        else if (onLink_)
            Focus(document);
        onLink_ = link != nullptr;
    }

    QAccessibleInterface* Document() const {
        return QAccessible::isActive() ? QAccessible::queryAccessibleInterface(viewer_->viewport())
                                       : nullptr;
    }
    static void Focus(QAccessibleInterface* target) {
        QAccessibleEvent event(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    THelpViewer* viewer_;
    bool onLink_ = false;
};

} // namespace

void TellHelpNews(THelpViewer* viewer) {
    new THelpNews(viewer);
}

QAccessibleInterface* HelpAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    const auto* viewer = qobject_cast<const THelpViewer*>(object->parent());
    if (viewer == nullptr || viewer->viewport() != object)
        return nullptr;
    return new THelpDocumentAccessible(static_cast<QWidget*>(object));
}

} // namespace vuzovazu
