#pragma once

#include <QProxyStyle>

// The style of the toolbar's buttons: the icon at the top of the button and the caption's lines below it, each
// centred and drawn whole, so that a caption broken over two lines fits a button of 80 x 80 pixels.
class CToolbarCaptionStyle : public QProxyStyle {
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
