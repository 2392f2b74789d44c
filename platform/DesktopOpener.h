#pragma once

// Hands an address to the desktop's opener (on Debian, xdg-open through Qt), the way the
// shell would open it with the program registered for its scheme. No command line is ever
// built from the address, so no character in it can change what runs.

#include <QString>

#include <functional>

namespace vuzovazu {

// The target is read as a URL only here, at the last step, so what callers (and tests) see is
// the target exactly as it was asked for.
bool OpenOnDesktop(const QString& target);

// Replaces the desktop's opener, for tests that must not start a browser; an empty
// function puts the desktop's back.
using DesktopOpenFunction = std::function<bool(const QString& target)>;
void SetDesktopOpener(DesktopOpenFunction opener);

} // namespace vuzovazu
