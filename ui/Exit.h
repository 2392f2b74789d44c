#pragma once

// The Internet resources window: four link labels, each opening its TURL, and Close.
// Made when the calculator's Internet button is first pressed, then kept and shown modally
// each time.

#include <QDialog>

#include <memory>

namespace Ui {
class TExitFrm;
}

namespace vuzovazu {

class TURL;

class TExitFrm : public QDialog {
    Q_OBJECT
public:
    explicit TExitFrm(QWidget* parent = nullptr);
    ~TExitFrm() override;

    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label5Click();
    void Button1Click();
    void ShowHelp(); // F1, as in the calculator

    TURL* URL2; // the author's mail address
    TURL* URL3; // the maker's list of Internet sites
    TURL* URL4; // the product's web site
    TURL* URL5; // the second contact's mail address

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenLink(TURL* url);

    std::unique_ptr<Ui::TExitFrm> ui;
};

} // namespace vuzovazu
