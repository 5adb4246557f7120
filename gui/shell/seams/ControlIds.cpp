/*
 * Makes a command action that carries its id as both objectName and data, and reads that id back.
 */
#include "gui/shell/seams/ControlIds.h"

QAction* MakeCommand(int id, const QString& text, QObject* parent)
{
    auto* action = WithControlId(new QAction(text, parent), id);
    action->setData(id);
    return action;
}

int CommandId(const QAction& action)
{
    // Data that is not a number converts to 0.
    return action.data().toInt();
}
