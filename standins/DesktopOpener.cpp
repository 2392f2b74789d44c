#include "DesktopOpener.h"

#include <QDesktopServices>

namespace vuzovazu {

namespace {
DesktopOpenFunction& Opener() {
    static DesktopOpenFunction opener;
    return opener;
}
} // namespace

bool OpenOnDesktop(const QUrl& url) {
    if (Opener())
        return Opener()(url);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void SetDesktopOpener(DesktopOpenFunction opener) { Opener() = std::move(opener); }

} // namespace vuzovazu
