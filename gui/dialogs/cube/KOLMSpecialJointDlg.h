#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Dialog 239, irregular splicing: switches it on or off and sends the horizontal and vertical start position and
// size, in pixels. A value travels as its high byte, then, 100 ms later, its low byte; only its low 16 bits go.
class CKOLMSpecialJointDlg : public QDialog {
    Q_OBJECT

public:
    CKOLMSpecialJointDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    // The values of the four fields as they read now, in id order.
    std::array<std::optional<int>, 4> ReadFields();
    void OnApply(size_t field);

    QComboBox* cubeList_ = nullptr;
    QCheckBox* enable_ = nullptr;
    QCheckBox* allUnits_ = nullptr;
    std::array<QLineEdit*, 4> fields_{};
};
