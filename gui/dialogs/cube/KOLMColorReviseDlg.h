#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;

// Dialog 236, "Color Correction": a palette of 224 colour buttons (ids 50001 upward, 32 a row), each sending its
// colour triple as "ColorreviseRGBTemp" and showing its colour in hexadecimal in the "RGB Value" field, and the
// twelve offset and gain steps.
class CKOLMColorReviseDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFirstPaletteId = 50001;

    CKOLMColorReviseDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent = nullptr);

private:
    void CreatePalette();
    void OnPaletteClicked(int row, int column);

    QComboBox* cubeList_ = nullptr;
    QLineEdit* rgbValue_ = nullptr;
};
