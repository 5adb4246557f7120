/*
 * Edits a scene in a dialog. The constructor reads the given scene or starts a new one from the
 * first wall's captured windows, then splits a stored "name-SN" into the name field and a pick
 * among 16 SNs. Saving rebuilds "name-SN" and has the wall's cubes run SaveMode with that SN. It
 * writes the record only after some cube took it. The dialog closes only after both steps succeed.
 */
#include "gui/dialogs/editors/KOLMModeDlg.h"

#include "gui/dialogs/editors/SceneCapture.h"
#include "gui/dialogs/editors/SceneCommands.h"
#include "gui/dialogs/parts/StoreResource.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WallCubeFailures.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/records/WallRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// SN choices run from 1 to 16; a stored SN outside that range leaves the list without a pick.
constexpr int kSceneNumbers = 16;

// The leading digits of the text as a number; 0 when there are none.
int LeadingSceneNumber(const std::string& text)
{
    int number = 0;
    // At most nine digits are read, which keeps the number inside int: "12ab" gives 12, and "ab"
    // gives 0.
    for (size_t at = 0; at < text.size() && at < 9 && text[at] >= '0' && text[at] <= '9'; ++at)
        number = number * 10 + (text[at] - '0');
    return number;
}

} // namespace

CKOLMModeDlg::CKOLMModeDlg(const ZOLT_RESOURCE_PTR& scene, const ZOLT_RESOURCE_PTR& group, QWidget* parent)
    : QDialog(parent), group_(group ? group : std::make_shared<ZOLT_RESOURCE>())
{
    setObjectName("224");
    setWindowTitle("Edit Scene");
    BuildControls();
    // LoadScene clears new_ only when the scene reads back; with no scene, or one that cannot be
    // read, new_ stays true and a new scene is started.
    LoadScene(scene);
    if (new_)
        StartNewScene();
    ShowNameAndNumber();
}

void CKOLMModeDlg::BuildControls()
{
    const CDialogUnits units(font());
    (new QLabel("Name:", this))->setGeometry(units.Rect(7, 9, 24, 8));
    name_ = WithControlId(new QLineEdit(this), 32793);
    name_->setGeometry(units.Rect(32, 7, 90, 12));
    (new QLabel("SN", this))->setGeometry(units.Rect(128, 9, 12, 8));
    number_ = WithControlId(new QComboBox(this), 1086);
    PlaceDropList(*number_, units, 142, 7, 36, 80);
    auto* save = WithControlId(new QPushButton("Save", this), 1);
    auto* cancel = WithControlId(new QPushButton("Cancel", this), 2);
    save->setGeometry(units.Rect(74, 28, 50, 14));
    cancel->setGeometry(units.Rect(128, 28, 50, 14));
    save->setDefault(true);
    // Save calls the overridden accept, which may keep the dialog open.
    connect(save, &QPushButton::clicked, this, &CKOLMModeDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CKOLMModeDlg::reject);
    // A resizable frame whose controls stay where they are.
    resize(units.X(185), units.Y(49));
}

void CKOLMModeDlg::LoadScene(const ZOLT_RESOURCE_PTR& given)
{
    if (!given)
        return;
    scene_ = ReadScene(given->oid);
    new_ = scene_ == nullptr;
}

void CKOLMModeDlg::StartNewScene()
{
    scene_ = std::make_shared<MODE_RESOURCE>();
    scene_->oid = NewResourceOid(RT_SCENE);
    scene_->type = RT_SCENE;
    ZOLT_RESOURCE_LIST walls;
    ResourceMgr().ListAllResources(RT_VWALL, false, walls);
    // With no wall the scene gets no wall and no captured windows.
    if (walls.empty())
        return;
    scene_->wallid = walls.front()->oid;
    // A wall that is not a base wall record leaves the size at -1.
    if (const auto* wall = dynamic_cast<const BASE_WALL_RESOURCE*>(walls.front().get())) {
        wallWidth_ = wall->wallwidth;
        wallHeight_ = wall->wallheight;
    }
    scene_->window = CaptureWallWindows(scene_->wallid, wallWidth_, wallHeight_);
}

void CKOLMModeDlg::ShowNameAndNumber()
{
    int number = -1;
    std::string shown = scene_->name;
    if (!new_) {
        const size_t dash = shown.rfind('-');
        // An existing "Lobby-3" shows as "Lobby" with SN 3 picked; a name without a dash is parsed
        // whole and kept whole.
        number = LeadingSceneNumber(dash == std::string::npos ? shown : shown.substr(dash + 1));
        if (dash != std::string::npos)
            shown.resize(dash);
    }
    name_->setText(QString::fromStdString(shown));
    for (int entry = 1; entry <= kSceneNumbers; ++entry)
        number_->addItem(QString::number(entry));
    // SN 3 selects index 2; a new scene or an unusable number selects nothing, so the user must
    // pick one.
    number_->setCurrentIndex(number >= 1 && number <= kSceneNumbers ? number - 1 : -1);
}

void CKOLMModeDlg::accept()
{
    const QString name = name_->text();
    if (name.isEmpty()) {
        UserPrompts().ShowMessage(this, "Name can't be empty!");
        return;
    }
    const int entry = number_->currentIndex();
    // With no SN picked, Save does nothing and says nothing.
    if (entry < 0)
        return;
    scene_->name = (name + "-" + number_->currentText()).toStdString();
    scene_->type = RT_SCENE;
    for (int type = WT_LSP; type <= WT_DVP; ++type)
        scene_->closedwndtype.insert(type);
    // The cubes store it first: a record is kept only for a scene that cubes hold, and a save that no cube took
    // leaves an edited scene's record as it was.
    const QString saved = QString::fromStdString(scene_->name);
    const CUBE_COMMAND_OUTCOME stored = CubeCommandOutcome(
        scene_->wallid, RunCubeCommandOnWall(scene_->wallid, "SaveMode", std::to_string(entry + 1)));
    if (stored.took == CUBES_TOOK_IT::None) {
        UserPrompts().ShowMessage(this, QString("The cubes did not store scene %1: %2. Nothing was saved; save again "
                                                "once the cubes can be reached.")
                                            .arg(saved, stored.why));
        return;
    }
    // The cubes' slot holds the scene now, perhaps in place of another: the message says so beside the refusal.
    const RESULT_STATUS recorded = StoreEditedResource(scene_, new_, group_->oid);
    if (recorded.Failed()) {
        UserPrompts().ShowMessage(this,
            QString("The cubes stored scene %1 under SN %2, but its record was not saved: %3.")
                .arg(saved, number_->currentText(), StoreRefusal(recorded)));
        return;
    }
    UserPrompts().ShowStatus(nullptr, "Scene " + saved + " saved" + NotEveryCubeNote(stored));
    // done(Accepted) closes directly; calling accept here would re-enter this override.
    done(Accepted);
}
