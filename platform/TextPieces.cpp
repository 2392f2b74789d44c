/*
 * Cuts a text into pieces by scanning outwards from an offset, keeping no state between calls.
 * StartsPiece alone decides where a piece begins; PieceHolding walks back to the nearest such
 * start and forward to the next, so neighbouring pieces meet without gap or overlap. TextPiece
 * checks the offset before either runs, and finds a neighbour by asking for the piece that holds
 * the character just outside the current one.
 */
#include "platform/TextPieces.h"

namespace vuzovazu {

namespace {

bool IsBlank(QChar c) {
    return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

bool EndsLine(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

bool EndsSentence(QChar c) {
    return c == u'.' || c == u'!' || c == u'?';
}

// Whether a piece of the kind starts at i, 0 < i < text.size().
bool StartsPiece(const QString& text, QAccessible::TextBoundaryType type, int i) {
    switch (type) {
    case QAccessible::CharBoundary:
        return true;
    case QAccessible::WordBoundary:
        return !IsBlank(text[i]) && IsBlank(text[i - 1]);
    case QAccessible::SentenceBoundary: {
        if (EndsLine(text[i - 1]))
            return true;
        if (IsBlank(text[i]) || !IsBlank(text[i - 1]))
            return false;
        // Looks back past blanks for the closing mark, but not past a line end: in "A.\n  B" the
        // sentence already began at 3, so B at 5 starts no second one.
        int j = i - 1;
        while (j > 0 && IsBlank(text[j]) && !EndsLine(text[j]))
            --j;
        return EndsSentence(text[j]);
    }
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return EndsLine(text[i - 1]);
    case QAccessible::NoBoundary:
        // With no start inside the text, the whole of it is one piece.
        return false;
    }
    return false;
}

// The piece that holds offset, in [0, size]; at size the last piece (for characters, the
// empty one at the end).
TTextRange PieceHolding(const QString& text, QAccessible::TextBoundaryType type, int offset) {
    const int size = int(text.size());
    if (offset == size && (type == QAccessible::CharBoundary || size == 0))
        return {size, size};
    // Steps onto the last character: "ab cd" at 5 becomes 4 and gives {3, 5}. Empty text has
    // returned above, so offset stays non-negative.
    if (offset == size)
        --offset;
    int start = offset;
    while (start > 0 && !StartsPiece(text, type, start))
        --start;
    int end = offset + 1;
    while (end < size && !StartsPiece(text, type, end))
        ++end;
    return {start, end};
}

} // namespace

TTextRange TextPiece(const QString& text, QAccessible::TextBoundaryType type, int offset,
                     TPieceSide side) {
    const int size = int(text.size());
    if (offset < 0 || offset > size)
        return {-1, -1};
    const TTextRange at = PieceHolding(text, type, offset);
    switch (side) {
    case TPieceSide::At:
        return at;
    case TPieceSide::Before:
        return at.Start == 0 ? TTextRange{0, 0} : PieceHolding(text, type, at.Start - 1);
    case TPieceSide::After:
        return at.End >= size ? TTextRange{size, size} : PieceHolding(text, type, at.End);
    }
    return {-1, -1};
}

QString AnswerTextPiece(const QString& text, QAccessible::TextBoundaryType type, int offset,
                        TPieceSide side, int* start, int* end) {
    const TTextRange piece = TextPiece(text, type, offset, side);
    *start = piece.Start;
    *end = piece.End;
    return piece.Start < 0 ? QString() : text.mid(piece.Start, piece.End - piece.Start);
}

} // namespace vuzovazu
