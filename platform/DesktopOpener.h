#pragma once

// Hands an address to the desktop's opener (xdg-open), the way the shell would open it with
// the program registered for its scheme. The address is the opener's one argument: no
// command line is ever built from it, so no character in it can change what runs.

#include <QString>

#include <functional>

namespace vuzovazu {

// The target is read as a URL only here, at the last step, so what callers (and tests) see is
// the target exactly as it was asked for. False when the opener cannot be started. The opener
// may still fail afterwards (no program known for the scheme): its exit status is watched
// without waiting for it, and a failure goes to the handler set by SetDesktopOpenFailure.
bool OpenOnDesktop(const QString& target);

using DesktopOpenFailure = std::function<void(const QString& target)>;
void SetDesktopOpenFailure(DesktopOpenFailure onFailure);

// Replaces the desktop's opener, for tests that must not start a browser; an empty
// function puts the desktop's back.
using DesktopOpenFunction = std::function<bool(const QString& target)>;
void SetDesktopOpener(DesktopOpenFunction opener);

} // namespace vuzovazu
