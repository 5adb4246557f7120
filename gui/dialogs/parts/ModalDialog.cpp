/*
 * Keeps one replaceable runner for modal dialogs in a function-local static, and falls back to
 * QDialog::exec while none is installed.
 */
#include "gui/dialogs/parts/ModalDialog.h"

#include <QDialog>

namespace {

MODAL_DIALOG_RUNNER& InstalledRunner()
{
    static MODAL_DIALOG_RUNNER runner;
    return runner;
}

} // namespace

int RunModalDialog(QDialog& dialog)
{
    const MODAL_DIALOG_RUNNER& runner = InstalledRunner();
    return runner ? runner(dialog) : dialog.exec();
}

MODAL_DIALOG_RUNNER SetModalDialogRunner(MODAL_DIALOG_RUNNER runner)
{
    // std::exchange hands back the old runner, so a caller can put it back later.
    return std::exchange(InstalledRunner(), std::move(runner));
}
