#include "Accessibility.h"

#include <QAccessible>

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

} // namespace vuzovazu
