/*
 * Paints the button as a flat block of its colour and repaints whenever the colour changes.
 */
#include "gui/dialogs/cube/MyButton.h"

#include <QPainter>

CMyButton::CMyButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Not auto-default, so taking the focus never makes it the dialog's default button.
    setAutoDefault(false);
}

void CMyButton::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

void CMyButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}
