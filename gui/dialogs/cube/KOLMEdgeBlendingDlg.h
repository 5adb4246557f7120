#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;

// Dialog 227, "Edge Fusion": sends the horizontal and vertical frame widths, in millimetres, that the cubes
// compensate at their edges, as "FrameAdjust" "H-V".
class CKOLMEdgeBlendingDlg : public QDialog {
    Q_OBJECT

public:
    CKOLMEdgeBlendingDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    void OnConfirm();

    QComboBox* cubeList_ = nullptr;
    QLineEdit* hFrame_ = nullptr;
    QLineEdit* vFrame_ = nullptr;
};
