#pragma once

#include "gui/shell/seams/ControlIds.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

// A button with the control id that Enter never presses.
inline QPushButton* NoDefaultButton(QWidget* parent, int id, const QString& caption)
{
    auto* button = WithControlId(new QPushButton(caption, parent), id);
    button->setAutoDefault(false);
    return button;
}
