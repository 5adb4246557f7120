/*
 * Builds the wall setting dialog and fills it from the stored wall, or from defaults for a new
 * one. The constructor lays out the controls first. LoadStoredWall then reads the wall again and
 * takes the serial address and model name from its first cube. When no stored wall results, a new
 * wall record with a fresh identifier is made and isNew_ is set. FillModels needs isNew_ to choose
 * its default. ShowWall shows either the 3 by 4 default grid or the port and settings parsed from
 * the stored address.
 */
#include "gui/dialogs/editors/KOLMWallConfigDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/dialogs/parts/SerialPortChoices.h"
#include "gui/dialogs/parts/SerialPortUrl.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kListedCounts = 15;
constexpr int kNewWallRows = 3;
constexpr int kNewWallColumns = 4;

} // namespace

CKOLMWallConfigDlg::CKOLMWallConfigDlg(
    const std::shared_ptr<WALL_RESOURCE>& wall, const ZOLT_RESOURCE_PTR& kept, QWidget* owner)
    : QDialog(owner), kept_(kept)
{
    setObjectName("238");
    setWindowTitle("Wall Setting");
    BuildControls();
    // These stay empty for a new wall, or for one whose first cube is not stored. FillModels then
    // has no name to match, and ShowWall has no port or settings to show.
    std::string address;
    std::string model;
    if (wall)
        LoadStoredWall(wall, address, model);
    if (!wall_) {
        wall_ = std::make_shared<WALL_RESOURCE>();
        wall_->oid = NewResourceOid(RT_VWALL);
        wall_->type = RT_VWALL;
        isNew_ = true;
    }
    name_->setText(QString::fromStdString(wall_->name));
    FillModels(model);
    // Each of the 15 entries carries its count as item data.
    for (int count = 1; count <= kListedCounts; ++count) {
        rows_->addItem(QString::number(count), count);
        columns_->addItem(QString::number(count), count);
    }
    FillPortList(*port_);
    FillSettingsList(*settings_);
    ShowWall(address);
    manual_->setVisible(UserPrompts().KeyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}

void CKOLMWallConfigDlg::BuildControls()
{
    AddLabelledControl(this, 34030, "Name ", name_ = WithControlId(new QLineEdit(this), 32793), 7, 8, 120);
    AddLabelledControl(this, 34031, "Type", model_ = ComboControl(this, 32795, false), 7, 26, 120);
    AddLabelledControl(this, 34032, "Rows", rows_ = ComboControl(this, 1000, true), 7, 44, 120);
    AddLabelledControl(this, 34033, "Cols", columns_ = ComboControl(this, 1001, true), 7, 62, 120);
    AddLabelledControl(this, 34034, "RS232", port_ = ComboControl(this, 1002, true), 7, 80, 120);
    AddLabelledControl(this, 34035, "Comm.Setting", settings_ = ComboControl(this, 1003, true), 7, 98, 120);
    auto* refresh = DialogButton(this, 1076, "Refresh");
    PlaceControl(refresh, 184, 80, 44, 14);
    manual_ = DialogButton(this, 1009, "Manual Configure");
    PlaceControl(manual_, 7, 122, 70, 14);
    PlaceControl(DialogButton(this, 1, "Save and Close"), 118, 122, 56, 14);
    auto* cancel = DialogButton(this, 2, "Cancel");
    PlaceControl(cancel, 182, 122, 46, 14);
    const CDialogUnits units(font());
    resize(units.X(235), units.Y(143));
    connect(refresh, &QPushButton::clicked, this, [this] { RefreshPortList(*port_); });
    connect(manual_, &QPushButton::clicked, this, &CKOLMWallConfigDlg::OnManualConfigure);
    connect(FindControl<QPushButton>(*this, 1), &QPushButton::clicked, this, &CKOLMWallConfigDlg::OnSaveAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CKOLMWallConfigDlg::LoadStoredWall(
    const std::shared_ptr<WALL_RESOURCE>& wall, std::string& address, std::string& model)
{
    wall_ = std::dynamic_pointer_cast<WALL_RESOURCE>(ResourceMgr().GetResource(RT_VWALL, wall->oid, true));
    // A wall missing from the store leaves wall_ null, so the constructor treats it as new. A
    // stored wall with no cubes keeps the address and model empty.
    if (!wall_ || wall_->lsp.empty())
        return;
    const auto cube = std::dynamic_pointer_cast<CUBE_RESOURCE>(
        ResourceMgr().GetResource(RT_UNIT, wall_->lsp.front().oid, true));
    if (cube) {
        address = cube->ctrlstring;
        model = cube->model;
    }
}

void CKOLMWallConfigDlg::FillModels(const std::string& model)
{
    CubeOperations().GetCubeModels(models_);
    // A new wall preselects the first model. An edited wall selects the first model whose name
    // matches the stored one, ignoring case, and stays at -1 (no selection) when none matches;
    // StoreWall then refuses to save. Each item carries its index into models_ as data.
    int selected = isNew_ && !models_.empty() ? 0 : -1;
    for (size_t i = 0; i < models_.size(); ++i) {
        model_->addItem(QString::fromStdString(models_[i].model), static_cast<int>(i));
        if (selected < 0 && EqualsNoCase(models_[i].model, model))
            selected = static_cast<int>(i);
    }
    model_->setCurrentIndex(selected);
}

void CKOLMWallConfigDlg::ShowWall(const std::string& address)
{
    if (isNew_) {
        wall_->row = kNewWallRows;
        wall_->column = kNewWallColumns;
    } else {
        // For an edited wall, the port and settings texts are read back from the first cube's
        // serial address.
        const SERIAL_URL_TEXTS texts = ReadSerialUrl(address);
        SelectOrAddText(*port_, texts.port);
        SelectOrAddText(*settings_, texts.settings);
    }
    rows_->setEditText(QString::number(wall_->row));
    columns_->setEditText(QString::number(wall_->column));
}
