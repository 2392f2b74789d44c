#pragma once

#include <QString>

namespace vuzovazu {

// The user's decimal separator, as the command-line tool takes it (UserDecimalSeparator),
// read once: the locale does not change while the program runs.
QString DecimalSeparator();

} // namespace vuzovazu
