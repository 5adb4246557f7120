/*
 * Routes the editing of a signal to the admin dialogs and reports a double-clicked signal to a
 * dialog that hosts the view.
 */
#include "gui/dialogs/editors/KOLMEdigSignal.h"

#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WindowMessages.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QApplication>
#include <QDialog>

void CKOLMEdigSignal::EditResource(
    int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group, ZOLT_RESOURCE_LIST& results)
{
    if (type != RT_SIGNAL)
        return;
    // Without the admin dialogs nothing opens and the results stay as given.
    if (IAdminDialogs* dialogs = AdminDialogs())
        dialogs->RunSignalDialog(QApplication::activeWindow(), resource, group, results);
}

void CKOLMEdigSignal::ActivateResource(const ZOLT_RESOURCE_PTR& resource)
{
    QWidget* parent = signalView_ ? signalView_->parentWidget() : nullptr;
    // The QPointer reads null once the view is gone, so a destroyed view or a parent that is not a
    // dialog posts nothing.
    if (!qobject_cast<QDialog*>(parent))
        return;
    auto picked = std::make_unique<ZOLT_RESOURCE_PTR>(resource);
    PostMessageRetry(parent, WM_RESOURCE_PICKED, picked);
}
