#pragma once

#include <QTextBrowser>

namespace vuzovazu {

// The program's help window. The help file is HTML in which every topic is a named anchor;
// links inside the file move within it, links leaving it go to the desktop's opener.
class THelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* owner = nullptr);

    // Loads file (when not loaded already), shows the contents, then jumps to topic.
    bool Open(const QString& file, const QString& topic, QString* error);
    QString CurrentTopic() const { return currentTopic_; }

private:
    void Follow(const QUrl& link);
    void JumpTo(const QString& topic);

    QString file_;
    QString currentTopic_;
};

} // namespace vuzovazu
