#include "SpinEdit.h"
#include "UiTestSupport.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace vuzovazu;

class SpinEditTest : public QObject {
    Q_OBJECT
private slots:
    void keys_give_text_and_value_data();
    void keys_give_text_and_value();
    void writing_value_clamps_and_raises_one_change_data();
    void writing_value_clamps_and_raises_one_change();
    void writing_the_same_text_raises_nothing();
    void buttons_step_from_the_value_read_first();
    void losing_focus_clamps_integers_and_leaves_other_texts();
    void change_handler_that_writes_value_runs_nested();
};

// A month-like field: -1 ... 13, two characters.
static std::unique_ptr<TSpinEdit> MonthLike(const QString& text) {
    auto field = std::make_unique<TSpinEdit>();
    field->setMinValue(-1);
    field->setMaxValue(13);
    field->setMaxLength(2);
    field->setText(text);
    return field;
}

void SpinEditTest::keys_give_text_and_value_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");

    auto keys = [](std::initializer_list<Qt::Key> list) {
        QTestEventList events;
        for (Qt::Key key : list)
            events.addKeyClick(key);
        return events;
    };
    auto typed = [](const char* text) {
        QTestEventList events;
        events.addKeyClick(Qt::Key_End);
        events.addKeyClicks(QString::fromLatin1(text));
        return events;
    };

    QTest::newRow("up steps by one") << "5" << keys({Qt::Key_Up}) << "6" << 6 << 1;
    QTest::newRow("down steps by one") << "5" << keys({Qt::Key_Down}) << "4" << 4 << 1;
    QTest::newRow("up stops at the maximum") << "13" << keys({Qt::Key_Up}) << "13" << 13 << 0;
    QTest::newRow("down stops at the minimum") << "-1" << keys({Qt::Key_Down}) << "-1" << -1 << 0;
    QTest::newRow("up from a typed value past the end clamps")
        << "55" << keys({Qt::Key_Up}) << "13" << 13 << 1;
    QTest::newRow("up from a non-integer steps from the minimum")
        << "x" << keys({Qt::Key_Up}) << "0" << 0 << 1;
    QTest::newRow("digits are typed") << "" << typed("12") << "12" << 12 << 2;
    QTest::newRow("signs are typed") << "" << typed("-+") << "-+" << -1 << 2;
    QTest::newRow("a decimal point is typed") << "" << typed("1.") << "1." << -1 << 2;
    QTest::newRow("letters are refused") << "4" << typed("a%") << "4" << 4 << 0;
    QTest::newRow("max length stops a third digit") << "" << typed("123") << "12" << 12 << 2;
    QTest::newRow("typing past the range is not clamped") << "" << typed("99") << "99" << 99 << 2;
    QTest::newRow("enter is refused")
        << "7" << keys({Qt::Key_Return, Qt::Key_Enter}) << "7" << 7 << 0;
    QTest::newRow("backspace empties")
        << "7" << keys({Qt::Key_End, Qt::Key_Backspace}) << "" << -1 << 1;
}

void SpinEditTest::keys_give_text_and_value() {
    QFETCH(QString, initial);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, changes);

    const auto field = MonthLike(initial);
    int changed = 0;
    field->OnChange = [&] { ++changed; };
    keys.simulate(field->Editor());
    QCOMPARE(field->Text(), text);
    QCOMPARE(field->Value(), value);
    QCOMPARE(changed, changes);
}

void SpinEditTest::writing_value_clamps_and_raises_one_change_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << -1 << 13 << 7 << "7";
    QTest::newRow("above") << -1 << 13 << 40 << "13";
    QTest::newRow("below") << -1 << 13 << -9 << "-1";
    QTest::newRow("no clamping when min equals max") << 0 << 0 << 12345 << "12345";
}

void SpinEditTest::writing_value_clamps_and_raises_one_change() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, written);
    QFETCH(QString, text);
    TSpinEdit field;
    field.setMinValue(min);
    field.setMaxValue(max);
    field.setMaxLength(5);
    int changed = 0;
    field.OnChange = [&] { ++changed; };
    field.setValue(written);
    QCOMPARE(field.Text(), text);
    QCOMPARE(changed, 1);
}

void SpinEditTest::writing_the_same_text_raises_nothing() {
    TSpinEdit field;
    field.setText(QStringLiteral("5"));
    int changed = 0;
    field.OnChange = [&] { ++changed; };
    field.setText(QStringLiteral("5"));
    field.setValue(5);
    QCOMPARE(changed, 0);
}

void SpinEditTest::buttons_step_from_the_value_read_first() {
    const auto field = MonthLike(QStringLiteral("3"));
    QTest::mouseClick(field->UpButton(), Qt::LeftButton);
    QCOMPARE(field->Text(), QStringLiteral("4"));
    QTest::mouseClick(field->DownButton(), Qt::LeftButton);
    QTest::mouseClick(field->DownButton(), Qt::LeftButton);
    QCOMPARE(field->Text(), QStringLiteral("2"));
    QVERIFY(field->UpButton()->autoRepeat());
}

void SpinEditTest::losing_focus_clamps_integers_and_leaves_other_texts() {
    const std::pair<const char*, const char*> cases[] = {{"55", "13"}, {"-9", "-1"}, {"7", "7"},
                                                         {"-", "-"},   {"", ""},     {"1.", "1."}};
    for (const auto& [typed, after] : cases) {
        const auto field = MonthLike(QString::fromLatin1(typed));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field->Editor(), &out);
        QCOMPARE(field->Text(), QString::fromLatin1(after));
    }
}

void SpinEditTest::change_handler_that_writes_value_runs_nested() {
    const auto field = MonthLike(QStringLiteral("12"));
    QStringList seen;
    field->OnChange = [&] {
        seen << field->Text();
        if (field->Value() == 13)
            field->setValue(1);
        seen << QStringLiteral("end ") + field->Text();
    };
    QTest::keyClick(field->Editor(), Qt::Key_Up);
    QCOMPARE(seen, (QStringList{"13", "1", "end 1", "end 1"}));
}

QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
