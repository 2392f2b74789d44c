#pragma once

#include <QLabel>

namespace vuzovazu {

// A label that reads as a link (navy, bold, underlined, hand cursor) and reports clicks. It
// takes the focus by Tab, shows a focus frame, opens with Enter or Space as with a click, and
// tells assistive technology that it is a link and where it leads.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    QString Target() const { return target_; }
    void SetTarget(const QString& target);

    void Activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString target_;
};

} // namespace vuzovazu
