/*
 * Opens the matrix dialog, modal over the active window, for adding or modifying a device.
 */
#include "gui/dialogs/devices/KOLMEditDevice.h"

#include "gui/dialogs/devices/KOLMDeviceBaseDlg.h"
#include "gui/dialogs/parts/ModalDialog.h"

#include <QApplication>

void CKOLMEditDevice::EditResource(int type, const ZOLT_RESOURCE_PTR& device, const ZOLT_RESOURCE_PTR& group,
    ZOLT_RESOURCE_LIST&)
{
    CKOLMDeviceBaseDlg dialog(device, type, group, QApplication::activeWindow());
    RunModalDialog(dialog);
}
