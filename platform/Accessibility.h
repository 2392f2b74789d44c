#pragma once

// What assistive technology (a screen reader, voice control, an automation tool) is told of
// the program's windows, where Qt's own account falls short:
// - a one-line field can be written only as a person at the keyboard could write it
//   (FieldAccessible.cpp);
// - a drop-down list is named by its caption, not by the choice it shows (ChoiceAccessible.cpp);
// - a window is a window, and what it hides is not part of it (WindowAccessible.cpp);
// - the help text is a document whose links are links, with their targets
//   (HelpAccessible.cpp).

#include <QString>

class QAccessibleInterface;
class QObject;

namespace vuzovazu {

// Puts the program's accounts in place of Qt's. Called once, before any window is shown.
void InstallAccessibility();

// A range start ... end as a text interface is asked for it, made one of a text of size
// characters: both ends clamped into the text, and an end of -1 for its end.
struct TTextRange {
    int Start;
    int End;
};
TTextRange ClampTextRange(int size, int start, int end);

// The characters of text in start ... end, the range clamped as above.
QString TextRange(const QString& text, int start, int end);

// The factories InstallAccessibility puts in place, one for each kind of control.
QAccessibleInterface* FieldAccessibleFactory(const QString& className, QObject* object);
QAccessibleInterface* ChoiceAccessibleFactory(const QString& className, QObject* object);
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object);
QAccessibleInterface* HelpAccessibleFactory(const QString& className, QObject* object);

// Tells assistive technology what happens in viewer's text as news of its document (see
// HelpAccessible.cpp). Called once, by the viewer.
void TellHelpNews(class THelpViewer* viewer);

} // namespace vuzovazu
