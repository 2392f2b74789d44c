#include "ui/URL.h"

#include "platform/DesktopOpener.h"

namespace vuzovazu {

void TURL::SetURL(const QString& value) {
    if (value != FURL)
        FURL = value;
}

void TURL::SetURLType(TURLType value) {
    if (value != FURLType)
        FURLType = value;
}

QString TURL::Prefix(TURLType type) {
    switch (type) {
    case utFile:
        return QStringLiteral("file://");
    case utFtp:
        return QStringLiteral("ftp://");
    case utGopher:
        return QStringLiteral("gopher://");
    case utHttp:
        return QStringLiteral("http://");
    case utHttps:
        return QStringLiteral("https://");
    case utMailto:
        return QStringLiteral("mailto:");
    case utNews:
        return QStringLiteral("news:");
    case utTelnet:
        return QStringLiteral("telnet:");
    case utWais:
        break;
    }
    return QStringLiteral("wais:");
}

bool TURL::Open() {
    if (FURL.isEmpty())
        return false;
    return ShellOpen(Target(), QString(), QString(), SW_SHOWNOACTIVATE) > 32;
}

int ShellOpen(const QString& file, const QString& parameters, const QString& directory,
              int showCommand) {
    // The desktop's opener takes one address: it has no use for parameters, a working folder,
    // an owner window or a show command, so those stop here.
    (void)parameters;
    (void)directory;
    (void)showCommand;
    return OpenOnDesktop(file) ? ShellOpenSucceeded : ShellNoAssociation;
}

} // namespace vuzovazu
