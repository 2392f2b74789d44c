/*
 * Registers four accessibility factories with Qt, once however often it is asked, and cuts
 * requested text ranges to fit the text.
 */
#include "platform/Accessibility.h"

#include <QAccessible>

#include <algorithm>

namespace vuzovazu {

void InstallAccessibility() {
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {FieldAccessibleFactory, ChoiceAccessibleFactory, WindowAccessibleFactory,
              HelpAccessibleFactory})
            QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

TTextRange ClampTextRange(int size, int start, int end) {
    // Start is settled first because it is the lower bound for End, so a reversed range comes out
    // empty: size 5 with 4 ... 2 gives 4 ... 4.
    start = std::clamp(start, 0, size);
    return {start, std::clamp(end < 0 ? size : end, start, size)};
}

QString TextRange(const QString& text, int start, int end) {
    const TTextRange range = ClampTextRange(int(text.size()), start, end);
    return text.mid(range.Start, range.End - range.Start);
}

} // namespace vuzovazu
