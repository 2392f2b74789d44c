#include "UiTestSupport.h"
#include "cycle/Cycle.h"
#include "cycle/ResultTexts.h"
#include "platform/Announcement.h"
#include "platform/HelpViewer.h"
#include "platform/SpinEdit.h"
#include "ui/Calc.h"
#include "ui/Exit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vuzovazu;
using test::MessageRecorder;

namespace {

// The window with its controls found by name, as a user would address them.
struct CalcWindow {
    TFrmCalc window;
    TSpinEdit* Month = window.findChild<TSpinEdit*>("Month");
    TSpinEdit* Day = window.findChild<TSpinEdit*>("Day");
    TSpinEdit* Year = window.findChild<TSpinEdit*>("Year");
    QComboBox* ADBC = window.findChild<QComboBox*>("ADBC");
    QCheckBox* ACalc = window.findChild<QCheckBox*>("ACalc");
    QPushButton* CalcBtn = window.findChild<QPushButton*>("CalcBtn");

    QStringList Results() const { return test::ShownResults(window); }
    QString Result(TResultField field) const { return Results()[field]; }
    void SetDate(int month, int day, int year, TEra era) {
        ADBC->setCurrentIndex(era == erBC ? 1 : 0);
        Month->setText(QString::number(month));
        Day->setText(QString::number(day));
        Year->setText(QString::number(year));
    }
};

QStringList Expected(int month, int day, int year, TEra era) {
    return test::CoreResults({month, day, year, era});
}

const QStringList Empty(7, QString());

void Retype(TSpinEdit* field, const QString& text) {
    field->Editor()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field->Editor(), Qt::Key_Backspace);
    else
        QTest::keyClicks(field->Editor(), text);
}

void LoseFocus(TSpinEdit* field) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field->Editor(), &out);
}

// The controls Tab stops at, once round from Month, a spin field by its own name rather than
// its editor's.
QStringList TabStops(const CalcWindow& w) {
    QStringList order;
    QWidget* start = w.Month->Editor();
    QWidget* widget = start;
    do {
        QWidget* named =
            qobject_cast<TSpinEdit*>(widget->parentWidget()) ? widget->parentWidget() : widget;
        if ((widget->focusPolicy() & Qt::TabFocus) && !named->objectName().isEmpty() &&
            !order.contains(named->objectName()))
            order << named->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

} // namespace

class CalcWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opens_on_today_with_its_results();
    void arrows_wrap_month_and_day_data();
    void arrows_wrap_month_and_day();
    void typed_texts_wrap_data();
    void typed_texts_wrap();
    void day_31_of_a_30_day_month_is_the_first_of_the_next();
    void year_0_AD_counts_as_1_BC_until_the_field_is_left();
    void emptied_year_empties_the_results_without_an_error();
    void emptied_month_then_a_year_change_shows_one_error_and_keeps_results();
    void after_the_error_box_the_wrong_field_has_the_focus();
    void date_fields_are_spin_buttons_with_a_value();
    void a_failing_nested_run_shows_one_box();
    void manual_mode_empties_results_until_calculate();
    void date_after_the_end_shows_only_the_range_message();
    void era_change_recalculates();
    void tab_order_follows_the_date_then_the_buttons();
    void results_join_the_tab_chain_while_a_screen_reader_listens();
    void a_change_of_results_is_told_as_a_notification();
    void result_fields_take_the_focus_on_a_click_only();
    void enter_presses_the_focused_button();
    void result_captions_are_the_tools_captions();
    void result_fields_are_named_for_screen_readers();
    void an_empty_result_says_why_it_is_empty();
    void tab_selects_a_date_field_and_not_a_result();
    void assistive_writes_obey_the_field_rules_data();
    void assistive_writes_obey_the_field_rules();
    void assistive_writes_wait_while_a_box_is_up();
    void access_keys_press_their_buttons();
    void help_opens_at_the_contents_or_says_where_it_looked();
    void f1_opens_the_help_from_any_field();
    void f1_in_the_internet_window_opens_a_help_window_it_does_not_block();
    void hidden_day_name_list_holds_the_twenty_names();
    void the_internet_window_is_made_when_first_asked_for_and_kept();
    void assistive_technology_sees_what_the_window_shows();
    void help_links_are_links_with_their_targets();
    void help_text_is_read_with_a_keyboard_caret();
    void help_window_goes_with_the_calculator_window();
    void closing_the_window_ends_the_program_with_help_open();
};

// Tab selects the whole of a date field, which typing then replaces, but not a result, which
// is not typed over: a screen reader would read a result twice on arrival and tell its
// unselecting on leaving.
void CalcWindowTest::tab_selects_a_date_field_and_not_a_result() {
    CalcWindow w;
    w.SetDate(3, 21, 2000, erAD);
    QAccessible::setActive(true);
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.Day->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Year->Editor());
    QCOMPARE(w.Year->Editor()->selectedText(), QStringLiteral("2000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.ADBC);
    for (const char* name : {"jMayan", "KinDays", "KinLeft", "Harmonic", "Tzolkin"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* result = w.window.findChild<QLineEdit*>(name);
        QCOMPARE(QApplication::focusWidget(), result);
        QVERIFY2(!result->hasSelectedText(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(!w.window.findChild<QLineEdit*>("Harmonic")->hasSelectedText());
    QAccessible::setActive(false);
}

// An empty field is read as nothing at all; an empty result says why it is empty, and a
// result that shows something again loses the reason (the tool tip is its description).
void CalcWindowTest::an_empty_result_says_why_it_is_empty() {
    CalcWindow w;
    const char* const blanks[] = {"KinDays", "KinLeft", "Harmonic", "Tzolkin"};
    const auto described = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(w.window.findChild<QWidget*>(name))
            ->text(QAccessible::Description);
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        QString why;
    };
    const Case cases[] = {
        {"after the end", [&] { w.SetDate(10, 29, 2011, erAD); },
         QStringLiteral("Blank: the date is after the end of the cycle.")},
        {"before the start", [&] { w.SetDate(6, 16, 3115, erBC); },
         QStringLiteral("Blank: the date is before the start of the cycle.")},
        {"a field emptied", [&] { w.Year->setText({}); },
         QStringLiteral("Blank: a field of the date is empty.")},
        {"by hand", [&] { w.ACalc->click(); }, QStringLiteral("Blank until Calculate is pressed.")},
    };
    for (const Case& c : cases) {
        w.SetDate(3, 21, 2000, erAD);
        if (!w.ACalc->isChecked())
            w.ACalc->click();
        c.act();
        for (const char* name : blanks) {
            QVERIFY2(w.window.findChild<QLineEdit*>(name)->text().isEmpty(), c.what);
            QCOMPARE(described(name), c.why);
        }
    }
    w.ACalc->click();
    w.SetDate(3, 22, 2000, erAD);
    QVERIFY(!w.window.findChild<QLineEdit*>("Tzolkin")->text().isEmpty());
    QCOMPARE(described("Tzolkin"), w.window.findChild<QLineEdit*>("Tzolkin")->toolTip());
    QVERIFY(described("KinDays").startsWith(QLatin1String("Elapsed per cent ")));
}

void CalcWindowTest::assistive_writes_obey_the_field_rules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("write"); // replace, insert or delete, as AT-SPI asks
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Each field starts at 6 15 2000 A.D.
    QTest::newRow("a letter") << "Year"
                              << "replace" << 0 << 4 << "20x0"
                              << "2000";
    QTest::newRow("too long") << "Month"
                              << "replace" << 0 << 1 << "123456789"
                              << "6";
    QTest::newRow("insert past the length") << "Year"
                                            << "insert" << 4 << 4 << "12"
                                            << "2000";
    QTest::newRow("a date digit") << "Year"
                                  << "replace" << 0 << 4 << "1990"
                                  << "1990";
    QTest::newRow("insert") << "Year"
                            << "insert" << 4 << 4 << "1"
                            << "20001";
    QTest::newRow("delete") << "Day"
                            << "delete" << 0 << 1 << ""
                            << "5";
    QTest::newRow("read-only result") << "jMayan"
                                      << "replace" << 0 << 3 << "9.9"
                                      << "";
    QTest::newRow("read-only, as a value") << "KinDays"
                                           << "value" << 0 << 0 << "1"
                                           << "";
}

void CalcWindowTest::assistive_writes_obey_the_field_rules() {
    QFETCH(QString, field);
    QFETCH(QString, write);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    MessageRecorder messages;
    CalcWindow w;
    w.SetDate(6, 15, 2000, erAD);
    auto* edit = w.window.findChild<QWidget*>(field)->findChild<QLineEdit*>();
    if (!edit)
        edit = w.window.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    if (expected.isEmpty()) // a result field: it keeps what it shows
        expected = edit->text();
    const QStringList before = w.Results();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(a && a->textInterface());
    QAccessibleEditableTextInterface* editable = a->editableTextInterface();
    QCOMPARE(editable == nullptr, edit->isReadOnly());
    QCOMPARE(a->state().readOnly, edit->isReadOnly());
    if (write == "value")
        a->setText(QAccessible::Value, text);
    else if (editable && write == "replace")
        editable->replaceText(start, end, text);
    else if (editable && write == "insert")
        editable->insertText(start, text);
    else if (editable && write == "delete")
        editable->deleteText(start, end);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(a->textInterface()->text(0, -1), expected);
    // A write taken is an edit by the user: the window recalculates, as for a key.
    if (!edit->isReadOnly()) {
        const QStringList shown = {w.Month->Text(), w.Day->Text(), w.Year->Text()};
        QCOMPARE(w.Results(), Expected(shown[0].toInt(), shown[1].toInt(), shown[2].toInt(), erAD));
    } else {
        QCOMPARE(w.Results(), before);
    }
    QVERIFY(messages.messages.isEmpty());
}

// Each date field is a spin button to a screen reader, read and set by its value. (That a
// step is told by its value is seen over the real accessibility bus: Qt sends no events on
// the offscreen platform.)
void CalcWindowTest::date_fields_are_spin_buttons_with_a_value() {
    MessageRecorder messages;
    CalcWindow w;
    w.SetDate(12, 15, 2000, erAD);
    for (TSpinEdit* field : {w.Month, w.Day, w.Year}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field->Editor());
        QCOMPARE(a->role(), QAccessible::SpinBox);
        QCOMPARE(a->text(QAccessible::Name), field->accessibleName());
        QVERIFY(a->valueInterface());
        QCOMPARE(a->valueInterface()->currentValue(), QVariant(field->Value()));
        QCOMPARE(a->valueInterface()->minimumValue(), QVariant(field->MinValue()));
        QCOMPARE(a->valueInterface()->maximumValue(), QVariant(field->MaxValue()));
    }
    // The result fields stay texts.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(w.window.findChild<QLineEdit*>("jMayan"))->role(),
        QAccessible::EditableText);

    QAccessibleInterface* month = QAccessible::queryAccessibleInterface(w.Month->Editor());
    month->valueInterface()->setCurrentValue(3);
    QCOMPARE(w.Month->Text(), QStringLiteral("3"));
    month->valueInterface()->setCurrentValue(123); // longer than the field takes
    QCOMPARE(w.Month->Text(), QStringLiteral("3"));
    Retype(w.Month, QString());
    QCOMPARE(month->valueInterface()->currentValue(), QVariant());

    QVERIFY(messages.messages.isEmpty());
}

// With a box up, the window behind it must not change: a write would run a calculation
// whose error would stack a second box.
void CalcWindowTest::assistive_writes_wait_while_a_box_is_up() {
    CalcWindow w;
    w.SetDate(6, 15, 2000, erAD);
    w.window.show();
    QDialog box(&w.window);
    box.setModal(true);
    box.show();
    QVERIFY(QApplication::activeModalWidget() == &box);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.Year->Editor());
    a->editableTextInterface()->replaceText(0, 4, QStringLiteral("-"));
    a->setText(QAccessible::Value, QStringLiteral("1"));
    QCOMPARE(w.Year->Text(), QStringLiteral("2000"));
    box.close();
    a->editableTextInterface()->replaceText(0, 4, QStringLiteral("1999"));
    QCOMPARE(w.Year->Text(), QStringLiteral("1999"));
}

void CalcWindowTest::opens_on_today_with_its_results() {
    const QDate today = QDate::currentDate();
    CalcWindow w;
    QCOMPARE(w.Month->Text(), QString::number(today.month()));
    QCOMPARE(w.Day->Text(), QString::number(today.day()));
    QCOMPARE(w.Year->Text(), QString::number(today.year()));
    QCOMPARE(w.ADBC->currentText(), QStringLiteral("A.D."));
    QVERIFY(w.ACalc->isChecked());
    QVERIFY(!w.CalcBtn->isEnabled());
    QCOMPARE(w.Results(), Expected(today.month(), today.day(), today.year(), erAD));
    QCOMPARE(Application().HelpFile, QStringLiteral("vuzovazu.hlp"));
    QCOMPARE(w.window.windowTitle(),
             QStringLiteral("Vuzovazu " VUZOVAZU_VERSION " - (c) Zezedivu Revir"));
    QCOMPARE(w.window.size(), QSize(449, 366));
}

void CalcWindowTest::arrows_wrap_month_and_day_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("month 12 up gives 1") << "Month"
                                         << "12" << int(Qt::Key_Up) << "1";
    QTest::newRow("month 1 down gives 12") << "Month"
                                           << "1" << int(Qt::Key_Down) << "12";
    QTest::newRow("day 31 up gives 1") << "Day"
                                       << "31" << int(Qt::Key_Up) << "1";
    QTest::newRow("day 1 down gives 31") << "Day"
                                         << "1" << int(Qt::Key_Down) << "31";
    QTest::newRow("month 6 up gives 7") << "Month"
                                        << "6" << int(Qt::Key_Up) << "7";
}

void CalcWindowTest::arrows_wrap_month_and_day() {
    QFETCH(QString, field);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    CalcWindow w;
    w.SetDate(6, 15, 2000, erAD);
    TSpinEdit* spin = field == "Month" ? w.Month : w.Day;
    spin->setText(from);
    QTest::keyClick(spin->Editor(), Qt::Key(key));
    QCOMPARE(spin->Text(), to);
    QCOMPARE(w.Year->Text(), QStringLiteral("2000")); // wrapping never carries into the year
    QCOMPARE(w.Results(), Expected(w.Month->Value(), w.Day->Value(), 2000, erAD));
}

void CalcWindowTest::typed_texts_wrap_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lone minus in month gives 1") << "Month"
                                                 << "-"
                                                 << "1";
    QTest::newRow("0 in month gives 12") << "Month"
                                         << "0"
                                         << "12";
    QTest::newRow("13 in month gives 1") << "Month"
                                         << "13"
                                         << "1";
    QTest::newRow("lone plus in day gives 1") << "Day"
                                              << "+"
                                              << "1";
    QTest::newRow("0 in day gives 31") << "Day"
                                       << "0"
                                       << "31";
    QTest::newRow("32 in day gives 1") << "Day"
                                       << "32"
                                       << "1";
    QTest::newRow("14 in month stays while typing") << "Month"
                                                    << "14"
                                                    << "14";
}

void CalcWindowTest::typed_texts_wrap() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CalcWindow w;
    w.SetDate(6, 15, 2000, erAD);
    TSpinEdit* spin = field == "Month" ? w.Month : w.Day;
    Retype(spin, typed);
    QCOMPARE(spin->Text(), shown);
    QCOMPARE(w.Results(), Expected(w.Month->Text().toInt(), w.Day->Text().toInt(), 2000, erAD));
}

void CalcWindowTest::day_31_of_a_30_day_month_is_the_first_of_the_next() {
    CalcWindow w;
    w.SetDate(4, 31, 2000, erAD);
    QCOMPARE(w.Day->Text(), QStringLiteral("31"));
    QCOMPARE(w.Results(), Expected(5, 1, 2000, erAD));
}

void CalcWindowTest::year_0_AD_counts_as_1_BC_until_the_field_is_left() {
    CalcWindow w;
    w.SetDate(3, 1, 5, erAD);
    Retype(w.Year, QStringLiteral("0"));
    QCOMPARE(w.Year->Text(), QStringLiteral("0"));
    QCOMPARE(w.Results(), Expected(3, 1, 1, erBC));
    LoseFocus(w.Year);
    QCOMPARE(w.Year->Text(), QStringLiteral("1"));
    QCOMPARE(w.Results(), Expected(3, 1, 1, erAD));
}

void CalcWindowTest::emptied_year_empties_the_results_without_an_error() {
    MessageRecorder boxes;
    CalcWindow w;
    w.SetDate(3, 1, 2000, erAD);
    Retype(w.Year, QString());
    QCOMPARE(w.Results(), Empty);
    QVERIFY(boxes.messages.isEmpty());
}

void CalcWindowTest::emptied_month_then_a_year_change_shows_one_error_and_keeps_results() {
    MessageRecorder boxes;
    CalcWindow w;
    Application().Title = QStringLiteral("Rivir Oradidedar");
    w.SetDate(3, 1, 2000, erAD);
    Retype(w.Month, QString());
    QCOMPARE(w.Results(), Empty); // the month's own change empties, without an error
    QVERIFY(boxes.messages.isEmpty());

    QTest::keyClick(w.Year->Editor(), Qt::Key_Up); // one change of the year
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(boxes.messages[0].caption, QStringLiteral("Rivir Oradidedar"));
    QCOMPARE(boxes.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(w.Results(), Empty);
}

// The box is answered where the mend is to be made: in the field whose text is wrong, not in
// the one that was being changed.
void CalcWindowTest::after_the_error_box_the_wrong_field_has_the_focus() {
    MessageRecorder boxes;
    CalcWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.SetDate(3, 1, 2000, erAD);
    for (TSpinEdit* wrong : {w.Month, w.Day}) {
        Retype(wrong, QString());
        w.Year->Editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Year->Editor(), Qt::Key_Up);
        QCOMPARE(boxes.messages.size(), 1);
        QCOMPARE(QApplication::focusWidget(), wrong->Editor());
        boxes.messages.clear();
        Retype(wrong, QStringLiteral("1"));
    }
    // A wrong text in the field being typed in keeps the focus there.
    w.Year->Editor()->setFocus(Qt::TabFocusReason);
    Retype(w.Year, QStringLiteral("-"));
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), w.Year->Editor());
}

void CalcWindowTest::a_failing_nested_run_shows_one_box() {
    MessageRecorder boxes;
    CalcWindow w;
    w.SetDate(12, 1, 2000, erAD);
    const QStringList shown = w.Results();
    Retype(w.Year, QStringLiteral("+")); // not an integer; Year's own change recalculates
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(w.Results(), shown); // a failed calculation leaves the results as they were
    boxes.messages.clear();
    // 12 up writes 13; the handler writes 1 and the nested run fails on the year. Without the
    // nesting ending the whole chain, the outer run would fail a second time.
    QTest::keyClick(w.Month->Editor(), Qt::Key_Up);
    QCOMPARE(w.Month->Text(), QStringLiteral("1"));
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("'+' is not a valid integer value."));
}

void CalcWindowTest::manual_mode_empties_results_until_calculate() {
    CalcWindow w;
    w.SetDate(3, 1, 2000, erAD);
    QTest::mouseClick(w.ACalc, Qt::LeftButton);
    QVERIFY(!w.ACalc->isChecked());
    QVERIFY(w.CalcBtn->isEnabled());
    QCOMPARE(w.Results(), Empty);

    w.Day->setText(QStringLiteral("2"));
    QCOMPARE(w.Results(), Empty);
    QTest::mouseClick(w.CalcBtn, Qt::LeftButton);
    QCOMPARE(w.Results(), Expected(3, 2, 2000, erAD));
    w.ADBC->setCurrentIndex(1);
    QCOMPARE(w.Results(), Empty);

    QTest::mouseClick(w.ACalc, Qt::LeftButton);
    QVERIFY(w.ACalc->isChecked());
    QVERIFY(!w.CalcBtn->isEnabled());
    QCOMPARE(w.Results(), Empty); // switching back does not calculate
    w.Day->setText(QStringLiteral("3"));
    QCOMPARE(w.Results(), Expected(3, 3, 2000, erBC));
}

void CalcWindowTest::date_after_the_end_shows_only_the_range_message() {
    CalcWindow w;
    w.SetDate(10, 29, 2011, erAD);
    QCOMPARE(w.Results(), (QStringList{" >  13.0.0.0.0", "", "", "", "", "", ""}));
    w.SetDate(10, 28, 2011, erAD);
    QCOMPARE(w.Results(), (QStringList{"13.0.0.0.0", "1,872,000", "100.00000%", "0", "0.00000%",
                                       "(1/1) 1,872,000", "13  Ahau  (Light, Lord)"}));
    w.SetDate(6, 16, 3115, erBC);
    QCOMPARE(w.Results(), (QStringList{" <  0.0.0.0.0", "", "", "", "", "", ""}));
}

void CalcWindowTest::era_change_recalculates() {
    CalcWindow w;
    w.SetDate(6, 18, 3115, erAD);
    w.ADBC->setCurrentIndex(1);
    QCOMPARE(w.Result(rfGreatCycle), QStringLiteral("0.0.0.0.1"));
}

void CalcWindowTest::tab_order_follows_the_date_then_the_buttons() {
    CalcWindow w;
    QCOMPARE(TabStops(w), (QStringList{"Month", "Day", "Year", "ADBC", "CalcBtn", "ACalc",
                                       "InterBtn", "ExitBtn", "HelpBtn"}));
}

// A screen reader's user reaches the results by Tab, after the date, for as long as a screen
// reader listens; then the window is as designed again.
void CalcWindowTest::results_join_the_tab_chain_while_a_screen_reader_listens() {
    CalcWindow w;
    const QStringList designed = TabStops(w);
    QAccessible::setActive(true);
    const QStringList listening = TabStops(w);
    QAccessible::setActive(false);
    QCOMPARE(listening, (QStringList{"Month", "Day", "Year", "ADBC", "jMayan", "KinDays", "KinLeft",
                                     "Harmonic", "Tzolkin", "CalcBtn", "ACalc", "InterBtn",
                                     "ExitBtn", "HelpBtn"}));
    QCOMPARE(TabStops(w), designed);
    // A window made while one listens starts with the results in the chain.
    QAccessible::setActive(true);
    CalcWindow later;
    const QStringList laterStops = TabStops(later);
    QAccessible::setActive(false);
    QCOMPARE(laterStops, listening);
}

// Typing a date, the user hears the Long Count and the Tzolkin day, wherever the focus is, as
// a notification shown once the typing pauses: for the date typed, not for each digit. Nothing
// is told while no screen reader listens, nor by a window that is not the active one.
void CalcWindowTest::a_change_of_results_is_told_as_a_notification() {
    CalcWindow w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.SetDate(3, 21, 2000, erAD);
    w.Year->Editor()->setFocus();
    Retype(w.Year, QStringLiteral("1999"));
    QVERIFY(!AnnouncementPending(&w.window));
    QCOMPARE(Notification(&w.window), nullptr);

    // What the notification says, if it is showing.
    const auto told = [&w] {
        QAccessibleInterface* notification = Notification(&w.window);
        return notification && !notification->state().invisible
                   ? notification->text(QAccessible::Name)
                   : QString();
    };
    const auto answer = [](const QStringList& results) {
        return QStringLiteral("Great Cycle ") + results[rfGreatCycle] +
               QStringLiteral(", Tzolkin Day ") + results[rfTzolkin];
    };
    QAccessible::setActive(true);
    Retype(w.Year, QStringLiteral("2001"));
    const QString whileTyping = told();
    QTRY_COMPARE(told(), answer(test::CoreResults({3, 21, 2001, erAD})));
    w.ADBC->setFocus();
    QTest::keyClick(w.ADBC, Qt::Key_Down); // the era list tells its new choice with them
    QTRY_COMPARE(told(), QStringLiteral("B.C., ") + answer(test::CoreResults({3, 21, 2001, erBC})));
    // A change just before the window is left is not told, nor one made behind it.
    w.SetDate(3, 21, 1999, erAD);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!w.window.isActiveWindow());
    w.SetDate(3, 21, 2000, erAD);
    QTRY_VERIFY_WITH_TIMEOUT(!AnnouncementPending(&w.window), 10000);
    const QString fromBehind = told();
    QAccessible::setActive(false);

    QCOMPARE(whileTyping, QString());
    QCOMPARE(fromBehind, QStringLiteral("B.C., ") + answer(test::CoreResults({3, 21, 2001, erBC})));
    QCOMPARE(Notification(&w.window)->role(), QAccessible::Notification);
}

void CalcWindowTest::result_fields_take_the_focus_on_a_click_only() {
    CalcWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    for (const char* name : {"jMayan", "KinDays", "KinLeft", "Harmonic", "Tzolkin"}) {
        auto* field = w.window.findChild<QLineEdit*>(name);
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
    }
}

void CalcWindowTest::enter_presses_the_focused_button() {
    CalcWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::mouseClick(w.ACalc, Qt::LeftButton); // manual: results empty until Calculate
    w.SetDate(3, 21, 2000, erAD);
    QCOMPARE(w.Result(rfGreatCycle), QString());
    w.CalcBtn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.CalcBtn, Qt::Key_Return);
    QCOMPARE(w.Result(rfGreatCycle), QStringLiteral("12.19.8.4.2"));
}

// The window's captions are the ones the command-line tool prints beside the same texts.
void CalcWindowTest::result_captions_are_the_tools_captions() {
    CalcWindow w;
    for (const TResultFieldInfo& info : ResultFields) {
        const char* const label = test::ControlOf(info.Field).label;
        if (*label == '\0') {
            QVERIFY(info.Caption.empty());
            continue;
        }
        const auto* l = w.window.findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(),
                 QString::fromLatin1(info.Caption.data(), qsizetype(info.Caption.size())));
    }
}

void CalcWindowTest::result_fields_are_named_for_screen_readers() {
    CalcWindow w;
    const std::pair<const char*, const char*> buddies[] = {
        {"Label5", "jMayan"},   {"Label4", "KinDays"},  {"Label8", "KinLeft"},
        {"Label6", "Harmonic"}, {"Label10", "Tzolkin"}, {"Label1", "Month"},
        {"Label2", "Day"},      {"Label3", "Year"}};
    for (const auto& [label, field] : buddies) {
        const auto* l = w.window.findChild<QLabel*>(label);
        QVERIFY(l && l->buddy());
        QCOMPARE(l->buddy()->objectName(), QString::fromLatin1(field));
        QVERIFY(!l->buddy()->accessibleName().isEmpty());
    }
    // What each result is and what it shows, both, as assistive technology reads them.
    w.SetDate(3, 21, 2000, erAD);
    const std::pair<const char*, const char*> results[] = {
        {"jMayan", "Great Cycle"},         {"KinDays", "Elapsed Kin"},
        {"KinLbl1", "Elapsed per cent"},   {"KinLeft", "Remaining Kin"},
        {"KinLbl2", "Remaining per cent"}, {"Harmonic", "Cycle Harmonic"},
        {"Tzolkin", "Tzolkin Day"}};
    for (const auto& [name, what] : results) {
        auto* field = w.window.findChild<QWidget*>(name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
        QVERIFY2(a, name);
        const QStringList told{a->text(QAccessible::Name), a->text(QAccessible::Description),
                               a->text(QAccessible::Value)};
        const QString shown = field->property("text").toString();
        QVERIFY2(!shown.isEmpty() && told.contains(shown), name);
        QVERIFY2(told.join(QLatin1Char('|')).contains(QLatin1String(what)), name);
    }
    QCOMPARE(w.window.findChild<QLineEdit*>("jMayan")->toolTip(),
             QStringLiteral("[Baktun].[Katun].[Tun].[Uinal].[Kin]"));
    // A day count is read with its per cent, which has no tab stop of its own.
    for (const auto& [count, percent] :
         {std::pair{"KinDays", "KinLbl1"}, std::pair{"KinLeft", "KinLbl2"}}) {
        const QString described =
            QAccessible::queryAccessibleInterface(w.window.findChild<QWidget*>(count))
                ->text(QAccessible::Description);
        const auto* label = w.window.findChild<QLabel*>(percent);
        QVERIFY2(described.startsWith(label->accessibleDescription() + QLatin1Char(' ') +
                                      label->text() + QLatin1Char('.')),
                 qPrintable(described));
    }
}

void CalcWindowTest::access_keys_press_their_buttons() {
    MessageRecorder boxes;
    CalcWindow w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.SetDate(3, 1, 2000, erAD);
    QTest::mouseClick(w.ACalc, Qt::LeftButton); // manual: results empty, Calculate enabled
    QCOMPARE(w.Results(), Empty);
    // Through the window, as the window system delivers keys, so shortcuts see them.
    QTest::keyClick(w.window.windowHandle(), Qt::Key_C, Qt::AltModifier);
    // An access key presses the button visibly: the click lands once it springs back.
    QTRY_COMPARE(w.Results(), Expected(3, 1, 2000, erAD));

    Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
    QTest::keyClick(w.window.windowHandle(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(Application().HelpViewer() && Application().HelpViewer()->isVisible());
    Application().HelpViewer()->close();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    QDialog resources;
    w.window.SetResourcesWindow(&resources);
    bool shown = false;
    QTimer closer; // the button springs back first, so wait for the modal window to appear
    connect(&closer, &QTimer::timeout, &resources, [&] {
        if (resources.isVisible()) {
            shown = true;
            resources.reject();
            closer.stop();
        }
    });
    closer.start(5);
    QTest::keyClick(w.window.windowHandle(), Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(shown);
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    QVERIFY(!Application().Terminated());
    QTest::keyClick(w.window.windowHandle(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(Application().Terminated());
}

void CalcWindowTest::help_opens_at_the_contents_or_says_where_it_looked() {
    MessageRecorder boxes;
    CalcWindow w;
    Application().HelpSearchPath = {QStringLiteral("/nonexistent")};
    QTest::mouseClick(w.window.findChild<QPushButton*>("HelpBtn"), Qt::LeftButton);
    QCOMPARE(boxes.messages.size(), 1);
    QVERIFY(boxes.messages[0].text.contains(QStringLiteral("vuzovazu.hlp")));
    QVERIFY(boxes.messages[0].text.contains(QStringLiteral("/nonexistent")));

    boxes.messages.clear();
    Application().HelpSearchPath = {QStringLiteral("/nonexistent"),
                                    QStringLiteral(VUZOVAZU_HELP_DIR)};
    QTest::mouseClick(w.window.findChild<QPushButton*>("HelpBtn"), Qt::LeftButton);
    QVERIFY(boxes.messages.isEmpty());
    THelpViewer* viewer = Application().HelpViewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("IDH_CONTENTS"));
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("Tzolkin")));
    viewer->close();
}

void CalcWindowTest::f1_opens_the_help_from_any_field() {
    MessageRecorder boxes;
    CalcWindow w;
    Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    for (const char* name : {"Year", "ADBC", "ACalc", "InterBtn"}) {
        auto* field = w.window.findChild<QWidget*>(name);
        field->setFocus();
        QTRY_VERIFY2(field->hasFocus(), name);
        QTest::keyClick(w.window.windowHandle(), Qt::Key_F1);
        QTRY_VERIFY2(Application().HelpViewer() && Application().HelpViewer()->isVisible(), name);
        THelpViewer* viewer = Application().HelpViewer();
        QCOMPARE(viewer->CurrentTopic(), QStringLiteral("IDH_CONTENTS"));
        viewer->close();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
    }
    QVERIFY(boxes.messages.isEmpty());
}

// The Internet window blocks the calculator while it is up; the help F1 opens from it is
// over it, and takes keys (Esc closes it), as it does from the calculator afterwards.
void CalcWindowTest::f1_in_the_internet_window_opens_a_help_window_it_does_not_block() {
    MessageRecorder boxes;
    CalcWindow w;
    Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Modal as the calculator shows it, without a loop of its own to wait in.
    TExitFrm internet(&w.window);
    internet.setWindowModality(Qt::ApplicationModal);
    internet.show();
    internet.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &internet);
    QTest::keyClick(internet.windowHandle(), Qt::Key_F1);
    THelpViewer* viewer = Application().HelpViewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("IDH_CONTENTS"));
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    internet.reject();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(w.window.windowHandle(), Qt::Key_F1);
    viewer = Application().HelpViewer();
    QVERIFY(viewer && viewer->isVisible());
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QVERIFY(boxes.messages.isEmpty());
}

void CalcWindowTest::the_internet_window_is_made_when_first_asked_for_and_kept() {
    CalcWindow w;
    int made = 0;
    QPointer<QDialog> shown;
    w.window.SetResourcesWindow([&] {
        ++made;
        auto* dialog = new QDialog(&w.window);
        // Closed as soon as its modal loop runs.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        return dialog;
    });
    QCOMPARE(made, 0);
    for (int click = 1; click <= 2; ++click) {
        w.window.InterBtnClick();
        QCOMPARE(made, 1);
        const auto dialogs = w.window.findChildren<QDialog*>();
        QCOMPARE(dialogs.size(), 1);
        if (click == 1)
            shown = dialogs.front();
        QCOMPARE(dialogs.front(), shown.data());
    }
}

void CalcWindowTest::hidden_day_name_list_holds_the_twenty_names() {
    CalcWindow w;
    const auto* list = w.window.findChild<QListWidget*>("DayName");
    QVERIFY(list->isHidden());
    QCOMPARE(list->count(), 20);
    QCOMPARE(list->item(8)->text(), QStringLiteral("Muluc  (Water)"));
}

namespace {

// Every interface below root, depth first.
QList<QAccessibleInterface*> Descendants(QAccessibleInterface* root) {
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr)
            continue;
        all << child << Descendants(child);
    }
    return all;
}

} // namespace

void CalcWindowTest::assistive_technology_sees_what_the_window_shows() {
    CalcWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), w.window.windowTitle());
    const auto* list = w.window.findChild<QListWidget*>("DayName");
    QAccessibleInterface* era = nullptr;
    for (QAccessibleInterface* a : Descendants(window)) {
        QVERIFY2(a->object() != list, "the hidden day-name list is in the tree");
        QVERIFY2(a->text(QAccessible::Name) != QStringLiteral("Muluc  (Water)"),
                 "a day name of the hidden list is in the tree");
        if (a->object() == w.ADBC)
            era = a;
        // Everything in the tree is on the screen, or says it is not.
        if (a->object() && a->object()->isWidgetType())
            QCOMPARE(static_cast<QWidget*>(a->object())->isVisible(), !a->state().invisible);
        // Each item's parent knows it as its child.
        QVERIFY(a->parent() && a->parent()->indexOfChild(a) >= 0);
    }
    QVERIFY(era);
    QCOMPARE(era->role(), QAccessible::ComboBox);
    QCOMPARE(era->text(QAccessible::Name), QStringLiteral("Era"));
    QCOMPARE(era->text(QAccessible::Value), QStringLiteral("A.D."));
    w.ADBC->setCurrentIndex(1);
    QCOMPARE(era->text(QAccessible::Value), QStringLiteral("B.C."));
    QCOMPARE(era->textInterface()->text(0, -1), QStringLiteral("B.C."));
    // The list it drops down is in the tree while it is down, and only then.
    QCOMPARE(era->childCount(), 0);
    w.ADBC->showPopup();
    QCOMPARE(era->childCount(), 1);
    QCOMPARE(era->child(0)->object(), w.ADBC->view());
    w.ADBC->hidePopup();
    QCOMPARE(era->childCount(), 0);
}

void CalcWindowTest::help_links_are_links_with_their_targets() {
    MessageRecorder boxes;
    CalcWindow w;
    Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
    w.window.HelpBtnClick();
    THelpViewer* viewer = Application().HelpViewer();
    QVERIFY(viewer && viewer->isVisible());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer);
    QCOMPARE(window->role(), QAccessible::Window);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(viewer->viewport());
    QCOMPARE(document->role(), QAccessible::Document);
    QVERIFY(window->indexOfChild(document) >= 0);
    QVERIFY(document->textInterface());
    // The document's own marks between blocks and table cells never reach a reader: the
    // table is read a cell a line, and each offset is still the document's.
    const QString text = document->textInterface()->text(0, -1);
    QVERIFY(text.contains(QStringLiteral("Tzolkin day")));
    QCOMPARE(text.size(), document->textInterface()->characterCount());
    for (const char16_t mark : {u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'})
        QVERIFY2(!text.contains(QChar(mark)), qPrintable(QString::number(mark, 16)));
    QVERIFY(text.contains(QStringLiteral("\nUnit\nDays\nMade of\nkin\n1\none day\n")));

    QMap<QString, QString> links; // caption -> target
    QAccessibleInterface* dates = nullptr;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* link = document->child(i);
        if (link->role() != QAccessible::Link)
            continue;
        QCOMPARE(link->parent(), document);
        QCOMPARE(document->indexOfChild(link), i);
        links.insert(link->text(QAccessible::Name), link->text(QAccessible::Value));
        if (link->text(QAccessible::Name) == QStringLiteral("Entering a date"))
            dates = link;
    }
    QCOMPARE(links.value(QStringLiteral("Tzolkin day")), QStringLiteral("#IDH_TZOLKIN"));
    QCOMPARE(links.value(QStringLiteral("Why other calendars give other Long Counts")),
             QStringLiteral("#IDH_CORRELATION"));
    QVERIFY(dates);
    // A topic link is described by its words alone, never by its raw target.
    QCOMPARE(dates->text(QAccessible::Description), QString());
    QVERIFY(dates->rect().isValid());
    QCOMPARE(document->childAt(dates->rect().center().x(), dates->rect().center().y()), dates);
    // Its words are the document's text, so it never claims to be showing; Tab highlights
    // the first link of the contents, which then has the focus.
    QVERIFY(dates->state().offscreen);
    QVERIFY(!dates->state().focused);
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QSignalSpy highlighted(viewer, &THelpViewer::LinkHighlighted);
    QTest::keyClick(viewer, Qt::Key_Tab);
    QCOMPARE(viewer->textCursor().selectedText(), QStringLiteral("Entering a date"));
    QCOMPARE(highlighted.count(), 1);
    QVERIFY(dates->state().focused);
    // Pressed, as a screen reader user would, it goes where a click goes, with the caret at
    // the start of the topic's heading.
    dates->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("IDH_DATE"));
    QCOMPARE(viewer->textCursor().block().text(), QStringLiteral("Entering a date"));
    QCOMPARE(viewer->textCursor().positionInBlock(), 0);
    QVERIFY(!dates->state().focused);
    QVERIFY(boxes.messages.isEmpty());
    viewer->close();
}

// The help is read as a document is: the arrow keys move a caret through the text, which the
// document's text interface follows. (What a screen reader hears of each move is held by the
// test under Orca.)
void CalcWindowTest::help_text_is_read_with_a_keyboard_caret() {
    MessageRecorder boxes;
    CalcWindow w;
    Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
    w.window.HelpBtnClick();
    THelpViewer* viewer = Application().HelpViewer();
    QVERIFY(viewer);
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(viewer->viewport())->textInterface();
    QCOMPARE(viewer->textCursor().block().text(), QStringLiteral("Vuzovazu Calendar Calculator"));

    // Down, line after line as the window shows them: each line read where the caret is
    // begins where the caret's line begins on the screen, and follows the one before it.
    int start = 0;
    int end = 0;
    QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line, QStringLiteral("Vuzovazu Calendar Calculator\n"));
    QString walked = line;
    for (int i = 0; i < 6; ++i) {
        const int previousStart = start;
        const QString previous = line;
        int afterStart = 0;
        int afterEnd = 0;
        const QString after =
            text->textAfterOffset(start, QAccessible::LineBoundary, &afterStart, &afterEnd);
        QTest::keyClick(viewer, Qt::Key_Down);
        const int at = viewer->textCursor().position();
        QCOMPARE(text->cursorPosition(), at);
        line = text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        QTextCursor shown = viewer->textCursor();
        shown.movePosition(QTextCursor::StartOfLine);
        QCOMPARE(start, shown.position());
        QCOMPARE(line, after);
        QCOMPARE(start, afterStart);
        int beforeStart = 0;
        int beforeEnd = 0;
        QCOMPARE(text->textBeforeOffset(at, QAccessible::LineBoundary, &beforeStart, &beforeEnd),
                 previous);
        QCOMPARE(beforeStart, previousStart);
        QVERIFY2(!line.isEmpty() && !line.contains(QChar::ParagraphSeparator), qPrintable(line));
        walked += line;
    }
    // Together they are the text, nothing left out or read twice.
    walked.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(walked.startsWith(QStringLiteral(
                 "Vuzovazu Calendar Calculator The calculator shows where a date falls in the "
                 "Great Cycle of the Maya Long Count: a period of 1,872,000 days that began")),
             qPrintable(walked));

    // The headings and lists are the document's parts, named as a reader names them; the
    // heading or item the caret is in has the focus while the text has it. Like the links,
    // their words are the text, so none claims to be showing.
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(viewer->viewport());
    QStringList headings;
    QList<QStringList> lists;
    QAccessibleInterface* contents = nullptr;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* part = document->child(i);
        QCOMPARE(part->parent(), document);
        if (part->role() == QAccessible::Heading) {
            headings << part->text(QAccessible::Name);
            QVERIFY(part->state().offscreen);
        } else if (part->role() == QAccessible::List) {
            QStringList items;
            for (int j = 0; j < part->childCount(); ++j) {
                QAccessibleInterface* item = part->child(j);
                QCOMPARE(item->role(), QAccessible::ListItem);
                QCOMPARE(item->parent(), part);
                QCOMPARE(part->indexOfChild(item), j);
                items << item->text(QAccessible::Name);
            }
            if (lists.isEmpty())
                contents = part;
            lists << items;
        }
    }
    QCOMPARE(headings.value(0), QStringLiteral("Vuzovazu Calendar Calculator"));
    QCOMPARE(headings.value(1), QStringLiteral("Entering a date"));
    QCOMPARE(headings.size(), 14);
    QCOMPARE(lists.value(0).value(0), QStringLiteral("Entering a date"));
    QCOMPARE(lists.value(0).size(), 13);
    QCOMPARE(lists.value(1).value(0),
             QStringLiteral("Month: 1 for January up to 12 for December."));
    QVERIFY(contents);
    QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
    QAccessibleInterface* title = document->child(document->indexOfChild(contents) - 1);
    QCOMPARE(title->role(), QAccessible::Heading);
    QVERIFY(title->state().focused);
    while (viewer->textCursor().block().text() != QStringLiteral("Entering a date"))
        QTest::keyClick(viewer, Qt::Key_Down);
    QVERIFY(!title->state().focused);
    QVERIFY(contents->child(0)->state().focused);
    QVERIFY(!contents->child(1)->state().focused);
    QVERIFY(!contents->state().focused);

    // The whole text, by the keys a reader uses to go to its ends and by word.
    QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text->cursorPosition(), text->characterCount());
    line = text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end);
    QVERIFY(!line.isEmpty());
    QCOMPARE(end, text->characterCount());
    QCOMPARE(line, text->text(start, end));
    QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text->cursorPosition(), 0);
    QTest::keyClick(viewer, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(text->cursorPosition(), int(QStringLiteral("Vuzovazu ").size()));
    // Tab still goes from the caret to the next link.
    QTest::keyClick(viewer, Qt::Key_Tab);
    QCOMPARE(viewer->textCursor().selectedText(), QStringLiteral("Entering a date"));
    QVERIFY(boxes.messages.isEmpty());
    viewer->close();
}

// The help window must not outlive the calculator: deleting it after the Qt application
// object is gone crashes the program on its way out.
void CalcWindowTest::help_window_goes_with_the_calculator_window() {
    MessageRecorder boxes;
    QPointer<THelpViewer> viewer;
    {
        CalcWindow w;
        Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
        w.window.HelpBtnClick();
        viewer = Application().HelpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isWindow());
    }
    QVERIFY(viewer.isNull());
    QVERIFY(Application().HelpViewer() == nullptr);
}

// The calculator is the main window: its closing ends the program even while the help
// window, which is a window of its own, is still open.
void CalcWindowTest::closing_the_window_ends_the_program_with_help_open() {
    MessageRecorder boxes;
    CalcWindow w;
    w.window.show();
    Application().HelpSearchPath = {QStringLiteral(VUZOVAZU_HELP_DIR)};
    w.window.HelpBtnClick();
    QVERIFY(Application().HelpViewer() && Application().HelpViewer()->isVisible());
    QTimer::singleShot(0, &w.window, [&w] { w.window.close(); });
    // A program that goes on fails the test instead of hanging it.
    QTimer::singleShot(5000, &w.window, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(CalcWindowTest)
#include "CalcWindowTest.moc"
