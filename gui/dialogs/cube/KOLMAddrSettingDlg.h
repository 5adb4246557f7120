#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <string>

class QLineEdit;

// Dialog 246, "Address Setting": asks the cube chosen on the canvas (or every cube) for its machine code and
// address, and gives the cube with a machine code (1..65535) an address code (1..15). The cubes' answers are not
// shown.
class CKOLMAddrSettingDlg : public QDialog {
    Q_OBJECT

public:
    CKOLMAddrSettingDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    void OnSetAddress();

    QLineEdit* machineCode_ = nullptr;
    QLineEdit* addressCode_ = nullptr;
};
