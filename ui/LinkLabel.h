#pragma once

#include <QLabel>

namespace vuzovazu {

// A label that reads as a link (navy, bold, underlined, hand cursor) and reports clicks.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace vuzovazu
