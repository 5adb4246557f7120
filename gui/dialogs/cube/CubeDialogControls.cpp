/*
 * Builds the controls shared by the cube dialogs. These are OSD buttons that each send one key
 * string to the cube when clicked, grids of labelled plus and minus rows, and the
 * colour-temperature rows for twelve ids the caller supplies. It also builds the cube list combo,
 * an OK and Cancel row, and text-field readers that beep and take the focus on bad input.
 */
#include "gui/dialogs/cube/CubeDialogControls.h"

#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "gui/shell/seams/GuiSeams.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

QPushButton* OsdKeyButton(QWidget* parent, const OSD_KEY_BUTTON& button)
{
    QPushButton* control = NoDefaultButton(parent, button.id, button.caption);
    // The key is copied into a string owned by the lambda, so the click handler does not depend on
    // the lifetime of the text in button.
    QObject::connect(control, &QPushButton::clicked, control, [key = std::string(button.key)] { SendCubeOsdKey(key); });
    return control;
}

QGroupBox* OsdStepGroup(QWidget* parent, const QString& title, std::span<const OSD_STEP_ROW> rows)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    int line = 0;
    // Each row becomes one grid line, with the label in column 0, plus in column 1 and minus in
    // column 2.
    for (const OSD_STEP_ROW& row : rows) {
        grid->addWidget(new QLabel(row.label, group), line, 0);
        grid->addWidget(OsdKeyButton(group, {row.plusId, "+", row.plusKey}), line, 1);
        grid->addWidget(OsdKeyButton(group, {row.minusId, "-", row.minusKey}), line, 2);
        ++line;
    }
    return group;
}

std::vector<OSD_STEP_ROW> ColourTempRows(std::span<const int, 12> ids)
{
    static const char* const kRows[6][3] = {
        {"Red offset", "COLORTEMP_ROFFSET_ADD", "COLORTEMP_ROFFSET_SUB"},
        {"Green offset", "COLORTEMP_GOFFSET_ADD", "COLORTEMP_GOFFSET_SUB"},
        {"Blue offset", "COLORTEMP_BOFFSET_ADD", "COLORTEMP_BOFFSET_SUB"},
        {"Red gain", "COLORTEMP_RGAIN_ADD", "COLORTEMP_RGAIN_SUB"},
        {"Green gain", "COLORTEMP_GGAIN_ADD", "COLORTEMP_GGAIN_SUB"},
        {"Blue gain", "COLORTEMP_BGAIN_ADD", "COLORTEMP_BGAIN_SUB"},
    };
    std::vector<OSD_STEP_ROW> rows;
    for (size_t i = 0; i < 6; ++i)
        rows.push_back({kRows[i][0], ids[2 * i], kRows[i][1], ids[2 * i + 1], kRows[i][2]});
    return rows;
}

QBoxLayout* CubeListRow(QWidget* parent, int comboId, QComboBox*& combo)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Cube list", parent));
    combo = WithControlId(new QComboBox(parent), comboId);
    // The handler captures a copy of the pointer rather than the reference parameter, so it does
    // not read the caller's variable later.
    QComboBox* const chosen = combo;
    QObject::connect(chosen, &QComboBox::currentIndexChanged, chosen, [chosen] { OnCubeListSelChange(*chosen); });
    row->addWidget(combo, 1);
    return row;
}

QBoxLayout* OkCancelRow(QDialog* dialog)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* ok = NoDefaultButton(dialog, 1, "OK");
    QPushButton* cancel = NoDefaultButton(dialog, 2, "Cancel");
    // OK accepts and Cancel rejects the dialog; neither button becomes default.
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void RefuseField(QLineEdit& field)
{
    UserPrompts().Beep();
    field.setFocus();
}

std::vector<std::optional<int>> ReadSignedFields(std::initializer_list<QLineEdit*> fields)
{
    std::vector<std::optional<int>> values;
    bool refused = false;
    for (QLineEdit* field : fields) {
        bool ok = false;
        const int value = field->text().trimmed().toInt(&ok, 10);
        // Only the first bad field beeps and takes the focus. From that field on every value is
        // none, even for fields that parse: the fields "5", "x" and "7" give 5, none, none.
        if (!ok && !refused)
            RefuseField(*field);
        refused = refused || !ok;
        values.push_back(refused ? std::nullopt : std::optional<int>(value));
    }
    return values;
}

std::optional<unsigned> ReadUnsignedField(QLineEdit& field, unsigned first, unsigned last)
{
    bool ok = false;
    const unsigned value = field.text().trimmed().toUInt(&ok, 10);
    // The range is inclusive at both ends, and a number outside it is refused exactly like text
    // that does not parse.
    if (ok && value >= first && value <= last)
        return value;
    RefuseField(field);
    return std::nullopt;
}
