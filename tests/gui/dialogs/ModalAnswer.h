#pragma once

#include "gui/dialogs/parts/ModalDialog.h"

#include <QDialog>

#include <string>
#include <vector>

// Answers the dialogs that the code under test opens modally, without a modal loop: each is shown, handed to the
// answer (which fills it in and ends it, or leaves it open for Cancel), and its result returned. Records the
// object names of the dialogs opened.
class CModalAnswer {
public:
    explicit CModalAnswer(std::function<void(QDialog&)> answer = {})
        : answer_(std::move(answer)), previous_(SetModalDialogRunner([this](QDialog& dialog) { return Run(dialog); }))
    {
    }
    ~CModalAnswer() { SetModalDialogRunner(previous_); }
    CModalAnswer(const CModalAnswer&) = delete;
    CModalAnswer& operator=(const CModalAnswer&) = delete;

    void Set(std::function<void(QDialog&)> answer) { answer_ = std::move(answer); }

    std::vector<std::string> opened;

private:
    int Run(QDialog& dialog)
    {
        opened.push_back(dialog.objectName().toStdString());
        dialog.show();
        if (answer_)
            answer_(dialog);
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
        return dialog.result();
    }

    std::function<void(QDialog&)> answer_;
    MODAL_DIALOG_RUNNER previous_;
};
