#include "Calc.h"
#include "DesktopOpener.h"
#include "Exit.h"
#include "URL.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace vuzovazu;

namespace {

// Runs check once the modal window is up, then closes it the way close says.
void WhileShown(QDialog* window, std::function<void()> check, std::function<void()> close) {
    QTimer::singleShot(0, window, [=] {
        QVERIFY(window->isVisible());
        check();
        close();
    });
}

} // namespace

class ExitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void each_label_opens_exactly_its_target_data();
    void each_label_opens_exactly_its_target();
    void close_and_escape_return_from_the_internet_button();
    void targets_fit_the_old_limit_and_captions_name_roles();
};

void ExitWindowTest::each_label_opens_exactly_its_target_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("target");
    QTest::newRow("Label1: the author") << "Label1"
                                        << "mailto:author@example.org";
    QTest::newRow("Label2: the maker's sites") << "Label2"
                                               << "http://www.example.org/vuzovazu/sites.html";
    QTest::newRow("Label3: the web site") << "Label3"
                                          << "http://www.example.org/vuzovazu/";
    QTest::newRow("Label5: the second contact") << "Label5"
                                                << "mailto:contact@example.org";
}

void ExitWindowTest::each_label_opens_exactly_its_target() {
    QFETCH(QString, label);
    QFETCH(QString, target);
    test::RecordingOpener opener;
    TExitFrm window;
    window.show();
    auto* link = window.findChild<QLabel*>(label);
    QVERIFY(link);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline() && link->font().bold());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opener.opened, QStringList{target});
    QVERIFY(window.isVisible()); // stays open for the next link
}

void ExitWindowTest::close_and_escape_return_from_the_internet_button() {
    test::RecordingOpener opener;
    test::MessageRecorder boxes;
    TFrmCalc calc;
    TExitFrm exitFrm(&calc);
    calc.SetResourcesWindow(&exitFrm);
    auto* internet = calc.findChild<QPushButton*>("InterBtn");
    auto* close = exitFrm.findChild<QPushButton*>("Button1");
    QCOMPARE(close->text(), QStringLiteral("Close"));

    int shown = 0;
    WhileShown(
        &exitFrm, [&] { ++shown; }, [&] { QTest::mouseClick(close, Qt::LeftButton); });
    QTest::mouseClick(internet, Qt::LeftButton); // returns when the window closes
    QVERIFY(!exitFrm.isVisible());

    // A second time, a link first, then Esc.
    WhileShown(
        &exitFrm,
        [&] {
            ++shown;
            QTest::mouseClick(exitFrm.findChild<QLabel*>("Label3"), Qt::LeftButton);
        },
        [&] { QTest::keyClick(&exitFrm, Qt::Key_Escape); });
    QTest::mouseClick(internet, Qt::LeftButton);
    QVERIFY(!exitFrm.isVisible());
    QCOMPARE(shown, 2);
    QCOMPARE(opener.opened, QStringList{QStringLiteral("http://www.example.org/vuzovazu/")});
    QVERIFY(boxes.messages.isEmpty());
}

void ExitWindowTest::targets_fit_the_old_limit_and_captions_name_roles() {
    TExitFrm window;
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Thank You for Using the Vuzovazu Calendar Calculator"));
    QCOMPARE(window.size(), QSize(397, 312));
    for (TURL* url : {window.URL2, window.URL3, window.URL4, window.URL5})
        QVERIFY((TURL::Prefix(url->URLType()) + url->URL()).size() <= 79);
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(),
             QStringLiteral("The Author <author@example.org>"));
    QCOMPARE(window.findChild<QLabel*>("Label5")->text(),
             QStringLiteral("The Second Contact <contact@example.org>"));
}

QTEST_MAIN(ExitWindowTest)
#include "ExitWindowTest.moc"
