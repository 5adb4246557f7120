#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;
class QTabWidget;

// Dialog 232, "Parameter Adjustment": the picture of one cube of the wall, or of all of them, through the pages
// "VIDEO", "VGA" and "DVI/HDMI/DP", the backlight and a system reset. The colour-temperature page is built with
// them but has no tab.
class CKOLMParamAdjustDlg : public QDialog {
    Q_OBJECT

public:
    CKOLMParamAdjustDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    void OnConfirmBacklight();

    QComboBox* cubeList_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLineEdit* backlight_ = nullptr;
};
