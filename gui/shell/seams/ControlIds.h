#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

// Controls and commands keep the numeric ids of the original dialog templates and menus: a control's id is its
// objectName, a command is a QAction whose objectName and data are its id.

template <class Control>
Control* WithControlId(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

template <class Control>
Control* FindControl(const QObject& parent, int id)
{
    return parent.findChild<Control*>(QString::number(id));
}

QAction* MakeCommand(int id, const QString& text, QObject* parent);
// The command id of an action made by MakeCommand; 0 for any other.
int CommandId(const QAction& action);
