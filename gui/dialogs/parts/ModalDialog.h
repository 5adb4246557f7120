#pragma once

#include <functional>

class QDialog;

// The factory and the dialogs run every dialog they open through here, so that tests can answer them without a
// modal loop.
// Answers the id that ended the dialog.
int RunModalDialog(QDialog& dialog);

// Installs a runner in place of QDialog::exec (null: exec again) and returns the previous one. GUI thread only.
using MODAL_DIALOG_RUNNER = std::function<int(QDialog& dialog)>;
MODAL_DIALOG_RUNNER SetModalDialogRunner(MODAL_DIALOG_RUNNER runner);
