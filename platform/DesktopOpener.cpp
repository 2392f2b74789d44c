#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace vuzovazu {

namespace {
DesktopOpenFunction& Opener() {
    static DesktopOpenFunction opener;
    return opener;
}
} // namespace

bool OpenOnDesktop(const QString& target) {
    if (Opener())
        return Opener()(target);
    const QUrl url(target, QUrl::TolerantMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void SetDesktopOpener(DesktopOpenFunction opener) {
    Opener() = std::move(opener);
}

} // namespace vuzovazu
