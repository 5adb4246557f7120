#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;

// Dialog 233, "System Function Setting": six independent groups of radio buttons, each click sending the key of
// the button clicked (again when it was already selected), and "Factory Mode". The buttons show no cube state:
// they start cleared and are cleared again when another cube is chosen.
class CKOLMFunctionCtrlDlg : public QDialog {
    Q_OBJECT

public:
    CKOLMFunctionCtrlDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    void ClearRadioButtons();

    QComboBox* cubeList_ = nullptr;
    std::vector<QButtonGroup*> groups_;
};
