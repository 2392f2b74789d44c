#pragma once

// A one-line number field with an up/down button pair, behaving as the calculator's date
// fields must:
// - Value reads the text through the program's integer conversion; a text that is not an
//   integer reads as MinValue.
// - Writing Value clamps it into MinValue ... MaxValue (not when the two are equal) and
//   replaces the text.
// - The buttons and the Up/Down keys write Value +/- Increment; a held button repeats.
// - Only digits, "+", "-", the user's decimal separator and control keys other than Enter
//   can be typed; anything else is refused with a beep. No other route (paste, drop, input
//   method, a key with a modifier) can bring in another character or a longer text.
// - When the user moves the focus on to another control (Tab, a click, an access key), an
//   integer outside the range is clamped; other texts stay. Losing the focus to another
//   window, a menu or a box clamps nothing.
// - The wheel steps as the arrow keys do; no step runs while a box of ours is up.
// - OnChange runs on every change of the text, typed or written by code, and is called
//   directly, not through a Qt signal: a handler that writes Value runs again nested inside
//   itself, and an exception from the nested run passes through our frames only.

#include <QWidget>

#include <functional>
#include <limits>

class QLineEdit;
class QToolButton;

namespace vuzovazu {

class TSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    ~TSpinEdit() override;

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int MaxLength() const;
    int Increment() const { return increment_; }
    int Value() const;
    QString Text() const;

    void setMinValue(int value) { minValue_ = value; }
    void setMaxValue(int value) { maxValue_ = value; }
    void setMaxLength(int length);
    void setIncrement(int value) { increment_ = value; }
    void setValue(int value);
    void setText(const QString& text); // no change, and no OnChange, when the text is the same

    std::function<void()> OnChange;

    // Names the field and its two buttons ("Month up") for assistive technology.
    void SetCaption(const QString& caption);

    QLineEdit* Editor() const { return edit_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Change();
    void Step(int direction);
    void UserStep(int direction);
    bool AcceptsTyped(const QString& text) const;
    int Clamped(int value) const;

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    int maxLength_ = std::numeric_limits<int>::max() / 2;
    int changing_ = 0; // runs of Change in progress, nested ones included
};

} // namespace vuzovazu
