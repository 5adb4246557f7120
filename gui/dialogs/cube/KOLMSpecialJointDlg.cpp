/*
 * Builds the irregular-splicing dialog from a table of four pixel fields, each with an Apply
 * button, plus the enable box, the cube list and the all-units box. Apply sends one field's value
 * as two byte commands, high then low, to the current cube target. The two boxes read all fields
 * first, then send the switch key or change the target.
 */
#include "gui/dialogs/cube/KOLMSpecialJointDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/cube/CubeListCombo.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "gui/shell/seams/GuiSeams.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>

namespace {

struct SPLICE_FIELD {
    int editId;
    int applyId;
    const char* label;
    const char* highKey;
    const char* lowKey;
    const char* negativeMessage;
};

constexpr SPLICE_FIELD kFields[] = {
    {32957, 32961, "H start position (pixels)", "AbnormaljointHStartposH8", "AbnormaljointHStartposL8",
        "H Zero position can't be minus!"},
    {32958, 32962, "H size (pixels)", "AbnormaljointHSizeH8", "AbnormaljointHSizeL8", "H Size can't be minus!"},
    {32959, 32963, "V start position (pixels)", "AbnormaljointVStartposH8", "AbnormaljointVStartposL8",
        "V Zero position can't be minus!"},
    {32960, 32964, "V size (pixels)", "AbnormaljointVSizeH8", "AbnormaljointVSizeL8", "V Size can't be minus!"},
};

constexpr uint32_t kPauseBetweenBytesMs = 100;

} // namespace

CKOLMSpecialJointDlg::CKOLMSpecialJointDlg(const std::string& initialCubeId, const WALL_RESOURCE& wall, QWidget* parent)
    : QDialog(parent)
{
    WithControlId(this, 239);
    setWindowTitle("Irregular Splicing");
    auto* layout = new QVBoxLayout(this);
    enable_ = WithControlId(new QCheckBox("Enable irregular splicing", this), 32956);
    layout->addWidget(enable_);
    auto* grid = new QGridLayout;
    // fields_ and kFields are walked together by index, so the table must hold at least as many
    // rows as fields_ has entries.
    for (size_t i = 0; i < fields_.size(); ++i) {
        const int line = static_cast<int>(i);
        grid->addWidget(new QLabel(kFields[i].label, this), line, 0);
        grid->addWidget(fields_[i] = WithControlId(new QLineEdit("0", this), kFields[i].editId), line, 1);
        QPushButton* apply = NoDefaultButton(this, kFields[i].applyId, "Apply");
        grid->addWidget(apply, line, 2);
        connect(apply, &QPushButton::clicked, this, [this, i] { OnApply(i); });
    }
    layout->addLayout(grid);
    layout->addLayout(CubeListRow(this, 1030, cubeList_));
    allUnits_ = WithControlId(new QCheckBox("All units", this), 1029);
    layout->addWidget(allUnits_);
    layout->addLayout(OkCancelRow(this));

    connect(enable_, &QCheckBox::clicked, this, [this] {
        // Reading the fields beeps and focuses the first one that does not read. The answer is
        // dropped, and the key is still sent.
        ReadFields();
        SendCubeOsdKey(enable_->isChecked() ? "SPECIALJOINT_SWITCHON" : "SPECIALJOINT_SWITCHOFF");
    });
    connect(allUnits_, &QCheckBox::clicked, this, [this] {
        ReadFields();
        OnAllUnitsClicked(*allUnits_, *cubeList_);
    });

    FillCubeList(*cubeList_, wall, initialCubeId);
    SetCurrentCubeWallId(wall.oid);
}

std::array<std::optional<int>, 4> CKOLMSpecialJointDlg::ReadFields()
{
    // All four fields are read even for one Apply. A bad field 0 makes every later field answer
    // nothing, so Apply on field 2 stops and the focus goes to field 0.
    const std::vector<std::optional<int>> read = ReadSignedFields({fields_[0], fields_[1], fields_[2], fields_[3]});
    return {read[0], read[1], read[2], read[3]};
}

void CKOLMSpecialJointDlg::OnApply(size_t field)
{
    const std::optional<int> value = ReadFields()[field];
    if (!value)
        return;
    const SPLICE_FIELD& splice = kFields[field];
    if (*value < 0) {
        UserPrompts().ShowMessage(this, splice.negativeMessage);
        return;
    }
    // Only the low 16 bits reach the cubes: 1000 sends "3" then "232", with kPauseBetweenBytesMs
    // between the two commands.
    SendCubeCommand(splice.highKey, std::to_string((*value >> 8) & 0xFF));
    SleepMs(kPauseBetweenBytesMs);
    SendCubeCommand(splice.lowKey, std::to_string(*value & 0xFF));
}
