/*
 * Builds a fixed-size window of four link labels and pairs each label with a TURL that holds its
 * address. A click runs the label's own handler, which passes the paired TURL to OpenLink. That
 * asks the desktop to open the target and shows a warning when it can't. The failure handler is
 * shared with the desktop opener, so OpenLink sets it before each request and the destructor
 * clears it.
 */
#include "ui/Exit.h"

#include "platform/DesktopOpener.h"

#include "platform/Application.h"
#include "platform/HelpViewer.h"
#include "ui/CaptionFit.h"
#include "ui/URL.h"
#include "ui/WindowStyle.h"
#include "ui_Exit.h"

#include <QKeyEvent>
#include <QShortcut>

namespace vuzovazu {

namespace {

// The dialog becomes the parent, so Qt deletes the TURL with it and no handler has to.
TURL* MakeURL(QObject* owner, const char* name, const char* address, TURL::TURLType type) {
    auto* url = new TURL(owner);
    url->setObjectName(QLatin1String(name));
    url->SetURL(QLatin1String(address));
    url->SetURLType(type);
    return url;
}

} // namespace

TExitFrm::TExitFrm(QWidget* parent)
    : QDialog(parent), URL2(MakeURL(this, "URL2", "author@example.org", TURL::utMailto)),
      URL3(MakeURL(this, "URL3", "www.example.org/vuzovazu/sites.html", TURL::utHttp)),
      URL4(MakeURL(this, "URL4", "www.example.org/vuzovazu/", TURL::utHttp)),
      URL5(MakeURL(this, "URL5", "contact@example.org", TURL::utMailto)),
      ui(std::make_unique<Ui::TExitFrm>()) {
    ui->setupUi(this);
    // Only a title is asked for, without a close button, so Button1 and Esc are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(397, 312);
    setFont(PixelFont(11, false));
    ui->Panel3->setFont(PixelFont(19, false));
    ui->Button1->setFont(PixelFont(13, true));
    const std::pair<QLabel*, int> links[] = {
        {ui->Label2, 16}, {ui->Label1, 13}, {ui->Label3, 16}, {ui->Label5, 13}};
    for (const auto& [label, pixels] : links) {
        QFont font = PixelFont(pixels, true);
        font.setUnderline(true);
        label->setFont(font);
    }
    // A child widget doesn't paint its own background by default; without the auto fill the white
    // would not show.
    for (QFrame* panel : {ui->Panel1, ui->Panel4}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }
    // Fitting measures the captions, so it comes after every font is set. The pairs follow, so
    // that links of equal design size, 16 or 13 pixels, still match if just one had to shrink.
    FitCaptions(this);
    FitCaptionsTogether({ui->Label2, ui->Label3});
    FitCaptionsTogether({ui->Label1, ui->Label5});
    CenterOnScreen(this);

    // Label and URL numbers differ: Label2 leads to URL3. Keep these pairs in step with the click
    // handlers, or the tooltip will name another address than the one opened.
    const std::pair<TLinkLabel*, TURL*> targets[] = {
        {ui->Label2, URL3}, {ui->Label1, URL2}, {ui->Label3, URL4}, {ui->Label5, URL5}};
    for (const auto& [label, url] : targets)
        label->SetTarget(url->Target());
    // The links in reading order, then Close.
    setTabOrder(ui->Label2, ui->Label1);
    setTabOrder(ui->Label1, ui->Label3);
    setTabOrder(ui->Label3, ui->Label5);
    setTabOrder(ui->Label5, ui->Button1);

    Bind(ui->Label1, &TLinkLabel::clicked, this, &TExitFrm::Label1Click);
    Bind(ui->Label2, &TLinkLabel::clicked, this, &TExitFrm::Label2Click);
    Bind(ui->Label3, &TLinkLabel::clicked, this, &TExitFrm::Label3Click);
    Bind(ui->Label5, &TLinkLabel::clicked, this, &TExitFrm::Label5Click);
    Bind(ui->Button1, &QPushButton::clicked, this, &TExitFrm::Button1Click);
    Bind(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
         &TExitFrm::ShowHelp);
}

void TExitFrm::ShowHelp() {
    Application().HelpJump(THelpViewer::ContentsTopic);
}

TExitFrm::~TExitFrm() {
    // An opener can fail after Open has returned; with the handler cleared, no warning appears
    // once this window is gone.
    SetDesktopOpenFailure({});
}

namespace {
void ShowOpenFailure(const QString& target) {
    Application().ShowMessage(
        QMessageBox::Warning, Application().Title,
        QStringLiteral("%1 could not be opened: no program on this desktop opens it.").arg(target));
}
} // namespace

// The window stays open either way; a link that nothing could open says so, rather than
// doing nothing at all: at once when the desktop's opener cannot start, or when it ends
// having found no program for the link.
void TExitFrm::OpenLink(TURL* url) {
    SetDesktopOpenFailure(ShowOpenFailure);
    // Open is false for an empty address or a code of 32 or less: ShellNoAssociation, 31, warns
    // here, while 42 passes.
    if (!url->Open())
        ShowOpenFailure(url->Target());
}
void TExitFrm::Label1Click() {
    OpenLink(URL2);
}
void TExitFrm::Label2Click() {
    OpenLink(URL3);
}
void TExitFrm::Label3Click() {
    OpenLink(URL4);
}
void TExitFrm::Label5Click() {
    OpenLink(URL5);
}
void TExitFrm::Button1Click() {
    close();
}

// Esc presses Close, as the window's cancel button.
void TExitFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui->Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vuzovazu
