#pragma once

#include <QColor>
#include <QPushButton>

// A button that fills its whole rectangle with its colour and draws no caption; a click is an ordinary click.
class CMyButton : public QPushButton {
    Q_OBJECT

public:
    CMyButton(const QString& caption, QWidget* parent);

    void SetColor(const QColor& color);
    QColor Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_{255, 0, 0};
};
