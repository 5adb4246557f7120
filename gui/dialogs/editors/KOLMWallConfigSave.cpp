/*
 * Saves the wall dialog in two stages. SaveWall checks the fields, builds and stores the cube grid
 * and the wall, then deletes the cubes that left the grid. Only after it succeeds are the cubes'
 * inputs connected to signals and the cube list stored again. Save and Close sets the default
 * signals itself and ends with 1 only once the cube list is stored. Manual Configure ends the
 * dialog with 1 right after SaveWall, so what the channel dialog later does no longer changes this
 * dialog's result.
 */
#include "gui/dialogs/editors/KOLMWallConfigDlg.h"

#include "gui/dialogs/devices/KOLMChannelDlg.h"
#include "gui/dialogs/editors/WallDefaultChannels.h"
#include "gui/dialogs/parts/CountField.h"
#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/dialogs/parts/SerialPortUrl.h"
#include "gui/dialogs/parts/StoreResource.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Cube identifiers and names carry rows and columns in two digits.
constexpr uint64_t kMaxGridCount = 99;

const QString kSaveFailed = "Save wall configuration failed!";

} // namespace

void CKOLMWallConfigDlg::OnSaveAndClose()
{
    if (!SaveWall())
        return;
    SetDefaultChannels(wall_->oid, cubes_);
    if (StoreCubeList())
        done(1);
}

void CKOLMWallConfigDlg::OnManualConfigure()
{
    if (!SaveWall())
        return;
    // Ends the wall dialog before the channel dialog runs, as hiding a modal dialog would.
    done(1);
    CKOLMChannelDlg channels(ZOLT_RESOURCE_LIST(cubes_.begin(), cubes_.end()), wall_->oid, parentWidget());
    if (RunModalDialog(channels) != QDialog::Accepted)
        return;
    if (channels.UseDefaultChannels())
        SetDefaultChannels(wall_->oid, cubes_);
    StoreCubeList();
}

bool CKOLMWallConfigDlg::StoreCubeList()
{
    if (StoreCubes(cubes_).Succeeded())
        return true;
    UserPrompts().ShowMessage(this, kSaveFailed);
    return false;
}

bool CKOLMWallConfigDlg::SaveWall()
{
    // On any refusal or failure in StoreWall, only the wall record is put back from this copy.
    // cubes_ and any cubes already stored stay as StoreWall left them.
    const WALL_RESOURCE before = *wall_;
    ZOLT_RESOURCE_LIST leftovers;
    if (!StoreWall(leftovers)) {
        *wall_ = before;
        return false;
    }
    // The wall is stored from here on, so a later save modifies it instead of adding it again,
    // even when deleting the leftovers fails.
    isNew_ = false;
    // Only now that the new cubes and the wall are stored do the cubes that left the grid go.
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    if (ResourceMgr().DeleteResources(std::string(ADMIN_USER_OID), leftovers, results, messages).Failed()) {
        UserPrompts().ShowMessage(this, kSaveFailed);
        return false;
    }
    return true;
}

bool CKOLMWallConfigDlg::StoreWall(ZOLT_RESOURCE_LIST& leftovers)
{
    const std::optional<std::string> name = NameToSave(this, name_);
    if (!name)
        return false;
    wall_->name = *name;
    wall_->type = RT_VWALL;
    const std::optional<int> rows
        = CountFieldValue(this, rows_->currentText(), rows_, kMaxGridCount, "Number of rows is wrong!");
    if (!rows)
        return false;
    const std::optional<int> columns
        = CountFieldValue(this, columns_->currentText(), columns_, kMaxGridCount, "Number of columns is wrong!");
    if (!columns)
        return false;
    if (model_->currentIndex() < 0) {
        Refuse(this, "Please select the model!", model_);
        return false;
    }
    const std::optional<std::string> address = ComposeSerialUrl(this, *port_, *settings_);
    if (!address)
        return false;
    portText_ = port_->currentText();
    serialUrl_ = *address;
    // The model combo's item data is the index into models_ that FillModels gave it.
    const CUBE_MODEL_ITEM& model = models_.at(static_cast<size_t>(model_->currentData().toInt()));
    wall_->row = *rows;
    wall_->column = *columns;
    wall_->unitwidth = model.width;
    wall_->unitheight = model.height;
    WALL_CUBE_GRID grid;
    if (!GenerateWallCubes(*wall_, portText_.toStdString(), serialUrl_, model.model, grid)) {
        UserPrompts().ShowMessage(this, "Wall configuration is wrong!");
        return false;
    }
    cubes_ = std::move(grid.cubes);
    // The wall size is the unit size times the count. For example, 4 columns of units 1920 wide
    // give a wall width of 7680.
    wall_->wallwidth = wall_->unitwidth * wall_->column;
    wall_->wallheight = wall_->unitheight * wall_->row;
    if (StoreEditedResource(wall_, isNew_, GetResourceRootIdName(RT_VWALL)).Failed()) {
        UserPrompts().ShowMessage(this, kSaveFailed);
        return false;
    }
    // Leftovers are handed out only after the wall is stored, so SaveWall never deletes cubes that
    // the stored wall still lists.
    leftovers = std::move(grid.leftovers);
    return true;
}
