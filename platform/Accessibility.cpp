#include "Accessibility.h"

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

QString TextRange(const QString& text, int start, int end) {
    const int size = int(text.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end < 0 ? size : end, start, size);
    return text.mid(start, end - start);
}

} // namespace vuzovazu
