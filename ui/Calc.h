#pragma once

// The calculator window.
//
// A change of Month, Day, Year or the era list runs its handler (MonthChange ...). With
// Auto Calculate on, the handler calls Recalculate: the three field texts go through the
// integer conversion, CalculateCycle places the date in the cycle, FormatResults turns the
// result into seven texts, and those land in the result fields. With it off, a change
// empties the results and only Calculate fills them. Month and Day wrap at their ends by
// writing their own Value, which runs their handler again, nested.
//
// A text that is not an integer makes Recalculate throw; the handler ends there, the results
// keep what they showed, and the application's guard shows the error box. While the window is
// the active one, the focus goes first to the field that holds that text, so that the box,
// once answered, leaves the user where the mend is to be made.

#include "cycle/ResultTexts.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QDialog;
class QLineEdit;

namespace Ui {
class TFrmCalc;
}

namespace vuzovazu {

class TFrmCalc : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCalc(QWidget* parent = nullptr);
    ~TFrmCalc() override;

    // The Internet resources window that InterBtn shows modally; it is created after this
    // one, or by make when it is first shown.
    void SetResourcesWindow(QDialog* window) { resourcesWindow_ = window; }
    void SetResourcesWindow(std::function<QDialog*()> make) {
        makeResourcesWindow_ = std::move(make);
    }

    void Recalculate();
    void ClearResults();

    // Event handlers, bound to their controls in the constructor.
    void FormCreate();
    void MonthChange();
    void DayChange();
    void YearChange();
    void ADBCChange();
    void ACalcClick();
    void CalcBtnClick();
    void HelpBtnClick();
    void InterBtnClick();
    void ExitBtnClick();

private:
    QWidget* ResultWidget(TResultField field) const;
    std::int32_t FieldValue(class TSpinEdit* field);
    void WrapChange(TSpinEdit* field, int last);
    void AfterChange(bool textEmpty);
    void TellResults(TCycleRange range);
    static void DescribeResult(QLineEdit* result, const QString& shown, const QString& blank);

    std::unique_ptr<Ui::TFrmCalc> ui;
    QDialog* resourcesWindow_ = nullptr;
    std::function<QDialog*()> makeResourcesWindow_;
};

} // namespace vuzovazu
