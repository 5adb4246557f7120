#pragma once

#include "gui/dialogs/schemes/KOLMSetDelay.h"

#include <QDialog>

// Dialog 241: the delay of one scheme item. After OK, Delay() holds the new value.
class CKOLMSetDelayDlg : public QDialog, public CKOLMSetDelay {
    Q_OBJECT

public:
    explicit CKOLMSetDelayDlg(uint32_t delay, QWidget* parent = nullptr);

    void accept() override;
};
