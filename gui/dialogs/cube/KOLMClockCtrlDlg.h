#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

class QLineEdit;

// Dialog 234, "Original Select": sets the signal origin (1..255) of every cube of the wall and keeps it in
// Config.INI ("LOOP"/"Origin"), from where the wall canvas sends it again whenever it lays out a wall.
class CKOLMClockCtrlDlg : public QDialog {
    Q_OBJECT

public:
    explicit CKOLMClockCtrlDlg(const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    void OnConfirm();

    QLineEdit* origin_ = nullptr;
};
