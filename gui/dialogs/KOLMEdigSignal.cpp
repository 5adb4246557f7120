/*
 * Edits a signal through the installed administration dialogs, and passes an activated resource to
 * the signal view's parent when that parent is a dialog.
 */
#include "gui/dialogs/KOLMEdigSignal.h"

#include "gui/shell/GuiSeams.h"
#include "gui/shell/WindowMessages.h"

#include <QApplication>
#include <QDialog>

void CKOLMEdigSignal::EditResource(
    int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group, ZOLT_RESOURCE_LIST&)
{
    // When no administration dialogs are installed, editing silently does nothing.
    if (IAdminDialogs* dialogs = AdminDialogs())
        dialogs->RunSignalDialog(QApplication::activeWindow(), resource, group);
}

void CKOLMEdigSignal::ActivateResource(const ZOLT_RESOURCE_PTR& resource)
{
    QWidget* parent = signalView_ ? signalView_->parentWidget() : nullptr;
    // A missing view, a view without a parent, or a parent that is not a QDialog all drop the
    // activation.
    if (!qobject_cast<QDialog*>(parent))
        return;
    auto picked = std::make_unique<ZOLT_RESOURCE_PTR>(resource);
    PostMessageRetry(parent, WM_RESOURCE_PICKED, picked);
}
