#pragma once

#include <QFrame>
#include <QPixmap>

// The pane at the bottom of the main frame's left column: the logo that Config.INI names in the work path, or the
// built-in logo, stretched over the whole pane without keeping its proportions. A double click opens the company's
// web address in the browser.
class CKOLMLogoView : public QFrame {
    Q_OBJECT

public:
    explicit CKOLMLogoView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Decoded once, when the pane is made; painting only stretches it.
    QPixmap logo_;
};
