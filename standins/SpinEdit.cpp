#include "SpinEdit.h"

#include "Application.h"
#include "IntegerText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace vuzovazu {

namespace {
constexpr int ButtonWidth = 15;
}

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(7, 5));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    edit_->installEventFilter(this);

    // Only edits by the user arrive here: writes by code block the editor's signals and
    // raise the change themselves.
    Bind(edit_, &QLineEdit::textChanged, this, &TSpinEdit::Change);
    connect(up_, &QToolButton::clicked, this,
            [this] { Application().Guard([this] { Step(+1); }); });
    connect(down_, &QToolButton::clicked, this,
            [this] { Application().Guard([this] { Step(-1); }); });
}

int TSpinEdit::MaxLength() const {
    return edit_->maxLength();
}

void TSpinEdit::setMaxLength(int length) {
    edit_->setMaxLength(length > 0 ? length : std::numeric_limits<int>::max() / 2);
}

QString TSpinEdit::Text() const {
    return edit_->text();
}

int TSpinEdit::Value() const {
    return TryStrToInt(edit_->text().toStdString()).value_or(minValue_);
}

int TSpinEdit::Clamped(int value) const {
    if (minValue_ == maxValue_)
        return value;
    return std::clamp(value, minValue_, std::max(minValue_, maxValue_));
}

void TSpinEdit::setValue(int value) {
    setText(QString::number(Clamped(value)));
}

void TSpinEdit::setText(const QString& text) {
    if (text == edit_->text())
        return;
    {
        const QSignalBlocker quiet(edit_);
        edit_->setText(text);
    }
    Change();
}

void TSpinEdit::Change() {
    if (OnChange)
        OnChange();
}

void TSpinEdit::Step(int direction) {
    // Widened so that a step past the 32-bit range clamps instead of overflowing.
    const long long next =
        static_cast<long long>(Value()) + static_cast<long long>(direction) * increment_;
    setValue(static_cast<int>(std::clamp<long long>(next, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max())));
}

bool TSpinEdit::AcceptsTyped(const QString& text) const {
    if (text.size() != 1)
        return true; // no text (a bare key) or an input-method string: not a typed character
    const QChar c = text.front();
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return false;
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return true; // control keys such as Backspace, Ctrl+C, Ctrl+V
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return digit || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           text == QLocale().decimalPoint();
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Application().Guard([&] { Step(key->key() == Qt::Key_Up ? +1 : -1); });
            return true;
        }
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            !AcceptsTyped(key->text())) {
            QApplication::beep();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        Application().Guard([this] {
            const int value = Value();
            if (Clamped(value) != value)
                setValue(value);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int buttons = std::min(ButtonWidth, width() / 2);
    edit_->setGeometry(0, 0, width() - buttons, height());
    const int half = height() / 2;
    up_->setGeometry(width() - buttons, 0, buttons, half);
    down_->setGeometry(width() - buttons, half, buttons, height() - half);
}

} // namespace vuzovazu
