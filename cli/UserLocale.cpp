#include "UserLocale.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace vuzovazu {

std::string UserDecimalSeparator() {
    // A private locale object: the process's own C locale stays "C", so nothing else that
    // prints numbers changes behind our back.
    const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return ".";
    std::string separator = ::nl_langinfo_l(RADIXCHAR, numeric);
    ::freelocale(numeric);
    return separator.empty() ? "." : separator;
}

} // namespace vuzovazu
