#include "platform/Accessibility.h"
#include "platform/HelpViewer.h"
#include "platform/TextPieces.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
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

// A heading, a list or an item of a list, as a screen reader names it when the caret reaches
// it ("Entering a date heading", "list with 13 items"). Like a link, its words are the
// document's text, so it never claims to be showing.
class THelpPartAccessible : public QAccessibleInterface {
public:
    THelpPartAccessible(THelpViewer* viewer, QAccessible::Role role, int start, int end,
                        QString name)
        : viewer_(viewer), role_(role), start_(start), end_(end), name_(std::move(name)) {}

    void SetParent(QAccessible::Id parent) { parent_ = parent; }
    void AddChild(QAccessible::Id child) { children_.push_back(child); }
    bool Holds(int position) const { return position >= start_ && position < end_; }
    const std::vector<QAccessible::Id>& Children() const { return children_; }

    bool isValid() const override { return !viewer_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return viewer_ ? viewer_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        if (parent_ != 0)
            return QAccessible::accessibleInterface(parent_);
        return viewer_ ? QAccessible::queryAccessibleInterface(viewer_->viewport()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < int(children_.size())
                   ? QAccessible::accessibleInterface(children_[std::size_t(index)])
                   : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return int(children_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (QAccessible::accessibleInterface(children_[i]) == child)
                return int(i);
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return viewer_ ? ScreenRect(viewer_, start_, end_) : QRect(); }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.offscreen = true;
        s.invisible = !viewer_ || !viewer_->isVisible();
        s.focusable = role_ != QAccessible::List;
        s.focused = s.focusable && !s.invisible && viewer_->hasFocus() &&
                    !viewer_->textCursor().hasSelection() &&
                    Holds(viewer_->textCursor().position());
        return s;
    }

private:
    QPointer<THelpViewer> viewer_;
    QAccessible::Role role_;
    int start_;
    int end_;
    QString name_;
    QAccessible::Id parent_ = 0;
    std::vector<QAccessible::Id> children_;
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

// The line on the screen that holds offset: as the text is wrapped in the window now, with
// the end of its paragraph (or table cell) when it is the last line of one. The end of the
// text is on the last line.
TTextRange ShownLine(const QTextDocument* document, int offset) {
    const int size = document->characterCount() - 1;
    offset = std::clamp(offset, 0, std::max(size - 1, 0));
    const QTextBlock block = document->findBlock(offset);
    const int blockEnd = std::min(block.position() + block.length(), size);
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0)
        return {block.position(), blockEnd};
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid())
        return {block.position(), blockEnd};
    const int start = block.position() + line.textStart();
    const bool last = line.lineNumber() == layout->lineCount() - 1;
    return {start, last ? blockEnd : start + line.textLength()};
}

// The help text as a read-only document, with its links, headings and lists as its children.
class THelpDocumentAccessible : public QAccessibleWidget, public TPiecedTextInterface {
public:
    explicit THelpDocumentAccessible(QWidget* viewport)
        : QAccessibleWidget(viewport, QAccessible::Document) {}
    ~THelpDocumentAccessible() override { DropParts(); }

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

    // The links first, then the headings and lists.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessible::Id>& children = Children();
        return index >= 0 && index < int(children.size())
                   ? QAccessible::accessibleInterface(children[std::size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessible::Id>& children = Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (QAccessible::accessibleInterface(children[i]) == child)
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

    // The text interface, over the document's characters. A line is a line as shown.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type != QAccessible::LineBoundary)
            return TPiecedTextInterface::textBeforeOffset(offset, type, start, end);
        const TTextRange at = LineAt(offset);
        return AnswerLine(at.Start < 0    ? at
                          : at.Start == 0 ? TTextRange{0, 0}
                                          : LineAt(at.Start - 1),
                          start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return TPiecedTextInterface::textAtOffset(offset, type, start, end);
        return AnswerLine(LineAt(offset), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (type != QAccessible::LineBoundary)
            return TPiecedTextInterface::textAfterOffset(offset, type, start, end);
        const TTextRange at = LineAt(offset);
        const int size = characterCount();
        return AnswerLine(at.Start < 0     ? at
                          : at.End >= size ? TTextRange{size, size}
                                           : LineAt(at.End),
                          start, end);
    }
    QString text(int start, int end) const override {
        // The characters as they stand: a selection that reaches into a table would grow to
        // whole cells.
        const TTextRange range = ClampTextRange(characterCount(), start, end);
        return ReadableText(
            Viewer()->document()->toRawText().mid(range.Start, range.End - range.Start));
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

    // The heading or item of a list that holds position, if any.
    QAccessibleInterface* PartAt(int position) const {
        Refresh();
        for (const QAccessible::Id id : parts_) {
            auto* part = static_cast<THelpPartAccessible*>(QAccessible::accessibleInterface(id));
            if (part == nullptr || !part->Holds(position))
                continue;
            for (const QAccessible::Id itemId : part->Children())
                if (auto* item =
                        static_cast<THelpPartAccessible*>(QAccessible::accessibleInterface(itemId));
                    item && item->Holds(position))
                    return item;
            if (part->role() == QAccessible::Heading)
                return part;
        }
        return nullptr;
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

    TTextRange LineAt(int offset) const {
        if (offset < 0 || offset > characterCount())
            return {-1, -1};
        return ShownLine(Viewer()->document(), offset);
    }
    QString AnswerLine(TTextRange line, int* start, int* end) const {
        *start = line.Start;
        *end = line.End;
        return line.Start < 0 ? QString() : text(line.Start, line.End);
    }

    const std::vector<QAccessible::Id>& Links() const {
        Refresh();
        return links_;
    }
    const std::vector<QAccessible::Id>& Children() const {
        Refresh();
        return children_;
    }

    // The links, headings and lists of the document as it is now; made again when its text
    // has changed.
    void Refresh() const {
        const QTextDocument* document = Viewer()->document();
        if (document == document_ && document->revision() == revision_)
            return;
        DropParts();
        for (const TLinkSpan& span : LinksOf(document))
            links_.push_back(
                QAccessible::registerAccessibleInterface(new THelpLinkAccessible(Viewer(), span)));
        children_ = links_;
        const QTextList* lastList = nullptr;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const int start = block.position();
            const int end = start + block.length();
            if (block.blockFormat().headingLevel() > 0) {
                parts_.push_back(QAccessible::registerAccessibleInterface(new THelpPartAccessible(
                    Viewer(), QAccessible::Heading, start, end, block.text())));
                children_.push_back(parts_.back());
            } else if (const QTextList* list = block.textList(); list != nullptr) {
                if (list != lastList) {
                    const QTextBlock last = list->item(list->count() - 1);
                    parts_.push_back(QAccessible::registerAccessibleInterface(
                        new THelpPartAccessible(Viewer(), QAccessible::List, start,
                                                last.position() + last.length(), {})));
                    children_.push_back(parts_.back());
                    lastList = list;
                }
                auto* item = new THelpPartAccessible(Viewer(), QAccessible::ListItem, start, end,
                                                     block.text());
                item->SetParent(parts_.back());
                const QAccessible::Id id = QAccessible::registerAccessibleInterface(item);
                static_cast<THelpPartAccessible*>(QAccessible::accessibleInterface(parts_.back()))
                    ->AddChild(id);
                items_.push_back(id);
            }
        }
        document_ = document;
        revision_ = document->revision();
    }
    void DropParts() const {
        for (auto* ids : {&links_, &parts_, &items_}) {
            for (const QAccessible::Id id : *ids)
                QAccessible::deleteAccessibleInterface(id);
            ids->clear();
        }
        children_.clear();
    }

    mutable std::vector<QAccessible::Id> links_;
    mutable std::vector<QAccessible::Id> parts_; // headings and lists
    mutable std::vector<QAccessible::Id> items_; // the items of the lists
    mutable std::vector<QAccessible::Id> children_;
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
        // Qt tells each move of the caret as news of the window, which has no text: the
        // platform's bridge drops it with a warning on every key. The move is told once,
        // below, as news of the document; the viewer's signal is kept as it was.
        for (QObject* control : viewer->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
            if (control->inherits("QWidgetTextControl") &&
                QObject::disconnect(control, SIGNAL(cursorPositionChanged()), viewer,
                                    SLOT(_q_cursorPositionChanged())))
                QObject::connect(control, SIGNAL(cursorPositionChanged()), viewer,
                                 SIGNAL(cursorPositionChanged()));
        connect(viewer, &QTextEdit::cursorPositionChanged, this, &THelpNews::TellCaret);
        connect(viewer, &QTextEdit::selectionChanged, this, &THelpNews::TellSelection);
        connect(viewer, &THelpViewer::LinkHighlighted, this, &THelpNews::TellSelection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewer_ && event->type() == QEvent::KeyPress) {
            // The caret moves while the key is handled, after this; what the key was is
            // forgotten once it has been.
            key_ = KindOf(*static_cast<QKeyEvent*>(event));
            QMetaObject::invokeMethod(
                this, [this] { key_ = TKey::Other; }, Qt::QueuedConnection);
        }
        if (watched == viewer_ && event->type() == QEvent::FocusIn)
            // After Qt's own news of the focus on the window, which this one follows.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QAccessibleInterface* document = Document();
                        document && viewer_->hasFocus()) {
                        onPart_ = false;
                        Focus(document);
                    }
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    // A key that moves the caret to read on (an arrow, Page Up and Down, Home and End, with
    // or without Ctrl), one that goes back or forward to another topic (Alt+Left, Alt+Right),
    // or any other.
    enum class TKey { Reading, Topic, Other };
    static TKey KindOf(const QKeyEvent& key) {
        const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
        switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (mods == Qt::AltModifier)
                return TKey::Topic;
            [[fallthrough]];
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return (mods & ~Qt::ControlModifier) == Qt::NoModifier ? TKey::Reading : TKey::Other;
        default:
            return TKey::Other;
        }
    }

    // A key that brings the caret to a heading or into a list tells the focus on it, which a
    // screen reader reads with what it is ("Entering a date heading", "list with 13 items");
    // any other move is told as the caret's, which it reads by line, word or character as the
    // key asks. Back and Forward land on their topic's heading.
    void TellCaret() {
        QAccessibleInterface* document = Document();
        if (document == nullptr)
            return;
        const QTextCursor cursor = viewer_->textCursor();
        const bool newBlock = cursor.blockNumber() != block_;
        block_ = cursor.blockNumber();
        if (viewer_->hasFocus() && !cursor.hasSelection() &&
            (key_ == TKey::Topic || (key_ == TKey::Reading && newBlock))) {
            if (QAccessibleInterface* part =
                    static_cast<THelpDocumentAccessible*>(document)->PartAt(cursor.position())) {
                onLink_ = false;
                onPart_ = true;
                Focus(part);
                return;
            }
        }
        // The platform's bridge told the document's loss of the focus to the part; a screen
        // reader reads the caret of a document that has the focus only.
        if (onPart_ && viewer_->hasFocus()) {
            onPart_ = false;
            Focus(document);
            return;
        }
        TellFocus(document);
        QAccessibleTextCursorEvent event(document, cursor.position());
        QAccessible::updateAccessibility(&event);
    }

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
        onPart_ = onPart_ && link == nullptr && !onLink_;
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
    bool onPart_ = false; // the focus was last told as on a heading or an item of a list
    TKey key_ = TKey::Other;
    int block_ = -1; // the block the caret was in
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
