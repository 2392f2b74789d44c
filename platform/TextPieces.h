#pragma once

// The pieces of a text a screen reader moves and reads by: characters, words, sentences,
// lines and paragraphs. Every text interface of the program answers "the text at, before or
// after this offset" from here rather than from Qt's default, which in Qt 6.4 can loop for
// ever in QTextBoundaryFinder when asked for the word at the end of a text: a screen reader
// asks exactly that when the caret moves by word. Each answer looks only at the piece around
// the offset, so a long text costs no more than a short one.

#include "platform/Accessibility.h"

#include <QAccessible>
#include <QString>

namespace vuzovazu {

enum class TPieceSide { Before, At, After };

// The piece of the given kind at, before or after offset: its range in text. A word is a run
// of visible characters with the blanks after it; a sentence ends after ".", "!" or "?" and
// the blanks after them; lines and paragraphs end after a newline (a text that wraps its lines
// answers LineBoundary itself). At the end of the text the piece at it is the last one (for
// characters, the empty one there); before the first piece and after the last, the empty
// range at that end. An offset outside the text gives {-1, -1}.
TTextRange TextPiece(const QString& text, QAccessible::TextBoundaryType type, int offset,
                     TPieceSide side);

// TextPiece's range, written into start and end, and its characters: as a text interface
// answers.
QString AnswerTextPiece(const QString& text, QAccessible::TextBoundaryType type, int offset,
                        TPieceSide side, int* start, int* end);

// A text interface that answers the text at, before and after an offset by TextPiece, from
// its own text(0, characterCount()), and gives the whole text as one run of attributes (an
// empty run makes a screen reader drop the last character of what it reads).
class TPiecedTextInterface : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        return AnswerTextPiece(text(0, characterCount()), type, offset, TPieceSide::Before, start,
                               end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return AnswerTextPiece(text(0, characterCount()), type, offset, TPieceSide::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        return AnswerTextPiece(text(0, characterCount()), type, offset, TPieceSide::After, start,
                               end);
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

} // namespace vuzovazu
