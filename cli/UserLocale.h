#pragma once

#include <string>

namespace vuzovazu {

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC, then LANG);
// "." when that locale is C or is not installed.
std::string UserDecimalSeparator();

} // namespace vuzovazu
