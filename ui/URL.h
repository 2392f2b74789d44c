#pragma once

// A link that is not a widget: an address and its kind. Open puts the scheme of the kind in
// front of the address and hands the result to the desktop's opener.

#include <QObject>
#include <QString>

namespace vuzovazu {

class TURL : public QObject {
    Q_OBJECT
public:
    enum TURLType { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };
    Q_ENUM(TURLType)

private:
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(TURLType URLType READ URLType WRITE SetURLType)

public:
    explicit TURL(QObject* owner = nullptr) : QObject(owner) {}

    QString URL() const { return FURL; }
    void SetURL(const QString& value);
    TURLType URLType() const { return FURLType; }
    void SetURLType(TURLType value);

    static QString Prefix(TURLType type);

    // What Open hands to the opener: the prefix of the kind, then the address unchanged.
    QString Target() const { return Prefix(FURLType) + FURL; }

    // True when the opener took the request; false at once, without asking it, for an empty
    // address.
    bool Open();

private:
    QString FURL;
    TURLType FURLType = utHttp;
};

// Show command asking for the window to appear without taking the activation.
inline constexpr int SW_SHOWNOACTIVATE = 4;

// One open request, in the shape of the shell's: the whole target, parameters and working
// folder (both empty here) and a show command. Returns a code above 32 on success, a small
// error code otherwise. The target is passed whole, whatever its length.
int ShellOpen(const QString& file, const QString& parameters, const QString& directory,
              int showCommand);

inline constexpr int ShellOpenSucceeded = 42;
inline constexpr int ShellNoAssociation = 31; // nothing on the desktop would open the target

} // namespace vuzovazu
