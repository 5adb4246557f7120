#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QBoxLayout;
class QComboBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls that the cube dialogs share: buttons that send one on-screen-menu key, "+"/"-" rows, the "Cube
// list" row and the number fields.

struct OSD_KEY_BUTTON {
    int id;
    const char* caption;
    const char* key;
};
// A button that sends its key with SendCubeOsdKey when clicked.
QPushButton* OsdKeyButton(QWidget* parent, const OSD_KEY_BUTTON& button);

// One labelled row of a "+" and a "-" button, each sending its key.
struct OSD_STEP_ROW {
    const char* label;
    int plusId;
    const char* plusKey;
    int minusId;
    const char* minusKey;
};
QGroupBox* OsdStepGroup(QWidget* parent, const QString& title, std::span<const OSD_STEP_ROW> rows);

// The six colour-temperature rows (red, green and blue offset, then gain), with the "+" and "-" button ids in
// that order.
std::vector<OSD_STEP_ROW> ColourTempRows(std::span<const int, 12> ids);

// "Cube list" and its combo, which targets the cube chosen in it.
QBoxLayout* CubeListRow(QWidget* parent, int comboId, QComboBox*& combo);
// OK (1) and Cancel (2), which close the dialog.
QBoxLayout* OkCancelRow(QDialog* dialog);

// Beeps and puts the focus on the field, which holds what cannot be used.
void RefuseField(QLineEdit& field);
// Reads the fields in order as signed decimal numbers. The first one that does not read beeps and takes the focus;
// it and the fields after it answer nothing, so no action sends a value that was not read just now.
std::vector<std::optional<int>> ReadSignedFields(std::initializer_list<QLineEdit*> fields);
// An unsigned decimal number in first..last; otherwise beeps, takes the focus and answers nothing.
std::optional<unsigned> ReadUnsignedField(QLineEdit& field, unsigned first, unsigned last);
