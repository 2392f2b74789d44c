// A window that another program's text can be dragged from, for the desktop tests: pressing
// on it and moving starts an ordinary drag of the text given, offered as plain text.
//   drag_source TEXT

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {

class TDragSource : public QLabel {
public:
    explicit TDragSource(const QString& text) : QLabel(text) {
        setWindowTitle(QStringLiteral("drag source"));
        setAlignment(Qt::AlignCenter);
        setFixedSize(160, 60);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* data = new QMimeData;
        data->setText(text());
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QPointF pressedAt_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TDragSource source(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("1x"));
    source.move(0, 0);
    source.show();
    return application.exec();
}
