#pragma once

#include <QTextBrowser>

namespace vuzovazu {

// The program's help window. The help file is HTML in which every topic is a named anchor;
// links inside the file move within it, links leaving it go to the desktop's opener. Esc
// closes it.
class THelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* owner = nullptr);

    // The topic every help file opens at.
    static inline const QString ContentsTopic = QStringLiteral("IDH_CONTENTS");

    // Loads file (when not loaded already), shows the contents, then jumps to topic.
    bool Open(const QString& file, const QString& topic, QString* error);
    QString CurrentTopic() const { return currentTopic_; }

    // Back and Forward through the topics visited (Alt+Left, Alt+Right, the context menu).
    void Back();
    void Forward();
    bool CanGoBack() const { return at_ > 0; }
    bool CanGoForward() const { return at_ + 1 < visited_.size(); }

    // What a click on a link does: a topic of the file is shown, anything else goes to the
    // desktop's opener.
    void Follow(const QUrl& link);

signals:
    // Tab or Shift+Tab moved the keyboard's highlight to another link (Qt's own signals say
    // nothing of it).
    void LinkHighlighted();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FitOnScreen();
    void JumpTo(const QString& topic); // a new visit: what was ahead is dropped
    void Show(const QString& topic);

    QString file_;
    QString currentTopic_;
    QStringList visited_;
    qsizetype at_ = -1;
};

} // namespace vuzovazu
