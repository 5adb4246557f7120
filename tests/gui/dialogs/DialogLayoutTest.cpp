#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/ShellState.h"
#include "model/records/PlanRecords.h"
#include "model/records/SceneRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"

#include "LayoutFaults.h"
#include "cube/CubeDialogFixture.h"
#include "editors/WallConfigFixture.h"

#include "support/ResourceRecord.h"
#include "support/gui/ScopedWorkPath.h"
#include "support/gui/WindowPictures.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <set>

namespace {

constexpr const char* kScene = "KOLM_SCENE.meeting";
constexpr const char* kScheme = "KOLM_SCHEME.tour";

// A state in which a dialog shows controls it does not show as it opens, and how the operator gets there from the
// state before it. A picture of the state is saved when it is named.
struct DIALOG_STATE {
    const char* name;
    std::function<void(QDialog&)> enter;
    const char* picture = nullptr;
};

std::function<void(QDialog&)> Press(int id)
{
    return [id](QDialog& dialog) {
        if (auto* button = FindControl<QAbstractButton>(dialog, id); button && button->isVisible())
            button->click();
    };
}

std::function<void(QDialog&)> ShowPage(int page)
{
    return [page](QDialog& dialog) {
        if (auto* pages = dialog.findChild<QTabWidget*>(); pages && page < pages->count())
            pages->setCurrentIndex(page);
    };
}

// Names the resource, each time anew, so that every save is taken.
std::function<void(QDialog&)> NameAndPress(int id)
{
    return [id](QDialog& dialog) {
        static int named = 0;
        FindControl<QLineEdit>(dialog, 32793)->setText(QString("Hall %1").arg(++named));
        Press(id)(dialog);
    };
}

// The rows of the scheme dialog's list open the delay dialog (a delay) or the scene picker (a scene).
std::function<void(QDialog&)> DoubleClickRow(int row)
{
    return [row](QDialog& dialog) {
        auto* list = FindControl<QTreeWidget>(dialog, 32800);
        if (QTreeWidgetItem* item = list->topLevelItem(row))
            emit list->itemDoubleClicked(item, 0);
    };
}

// The dialogs' states, by the dialog's class; a dialog not listed has only the state in which it opens.
const std::map<std::string, std::vector<DIALOG_STATE>>& DialogStates()
{
    static const std::map<std::string, std::vector<DIALOG_STATE>> states{
        {"CKOLMAdminLoginDlg", {{"as it opens", nullptr}, {"after Modify", Press(1039)}}},
        {"CKOLMSignalDlg",
            {{"as it opens", nullptr}, {"with Batch add checked", Press(32796), "signal-dialog-batch.png"}}},
        {"CKOLMModeDlg", {{"as it opens", nullptr, "scene-dialog.png"}}},
        {"CKOLMSetDelayDlg", {{"as it opens", nullptr, "delay-dialog.png"}}},
        {"CKOLMParamAdjustDlg", {{"on page VIDEO", nullptr}, {"on page VGA", ShowPage(1)}, {"on page DVI", ShowPage(2)}}},
        {"CKOLMChannelDlg", {{"on page Input Ports", nullptr}, {"on page Output Ports", ShowPage(1)}}},
        {"CKOLMPlanDlg",
            {{"as it opens", nullptr}, {"after a double click on a scene", DoubleClickRow(0)},
                {"after a double click on a delay", DoubleClickRow(1)}, {"after Scene", Press(1000)}}},
        {"CKOLMDeviceBaseDlg", {{"as it opens", nullptr}, {"after Channel configuration", NameAndPress(1009)}}},
        {"CKOLMWallConfigDlg", {{"as it opens", nullptr}, {"after Manual Configure", NameAndPress(1009)}}},
    };
    return states;
}

const LAYOUT_RULES& Rules()
{
    static const LAYOUT_RULES rules{
        // The colour palette lies on the disabled list box that was its backdrop in the dialog template.
        {{"236", "1027", "CMyButton"}},
        {"CMyButton"},
    };
    return rules;
}

// Every dialog that the code under test runs modally is shown, looked at in each of its states, and cancelled.
class CLayoutInspector {
public:
    CLayoutInspector(std::string font, bool savePictures)
        : font_(std::move(font)), savePictures_(savePictures),
          previous_(SetModalDialogRunner([this](QDialog& dialog) { return Inspect(dialog); }))
    {
    }
    ~CLayoutInspector() { SetModalDialogRunner(previous_); }
    CLayoutInspector(const CLayoutInspector&) = delete;
    CLayoutInspector& operator=(const CLayoutInspector&) = delete;

    int Inspect(QDialog& dialog)
    {
        const std::string type = dialog.metaObject()->className();
        inspected.insert(type);
        dialog.show();
        QApplication::processEvents();
        const auto found = DialogStates().find(type);
        const std::vector<DIALOG_STATE> states = found == DialogStates().end()
            ? std::vector<DIALOG_STATE>{{"as it opens", nullptr}}
            : found->second;
        for (const DIALOG_STATE& state : states) {
            if (state.enter)
                state.enter(dialog);
            QApplication::processEvents();
            if (!dialog.isVisible())
                break;
            Look(dialog, state.name, state.picture);
        }
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
        return dialog.result();
    }

    void Look(QWidget& window, const std::string& state, const char* picture = nullptr)
    {
        const std::vector<std::string> faults = LayoutFaults(window, Rules());
        std::string report;
        for (const std::string& fault : faults)
            report += "\n    " + fault;
        EXPECT_TRUE(faults.empty()) << window.metaObject()->className() << " " << window.objectName().toStdString()
                                    << " \"" << window.windowTitle().toStdString() << "\", " << state << ", " << font_
                                    << ":" << report;
        if (picture && savePictures_) {
            EXPECT_TRUE(SavePicture(window.grab().toImage(), picture, picture));
        }
    }

    bool SavesPictures() const { return savePictures_; }

    std::set<std::string> inspected;

private:
    std::string font_;
    bool savePictures_;
    MODAL_DIALOG_RUNNER previous_;
};

// The window's own font, and one a quarter larger, as an operator may have set it.
struct FONT_CASE {
    const char* name;
    double scale;
};
constexpr FONT_CASE kFonts[] = {{"default font", 1.0}, {"font 25% larger", 1.25}};

// The guard of the dialogs' layout: every dialog that the administration window opens, and the main frame, looked at
// in each of their states. A new dialog gets its opener in OpenEveryDialog, its class in the expected list and, when
// it shows other controls in another state, its states in DialogStates.
class DialogLayoutTest : public WallConfigTest {
protected:
    DialogLayoutTest()
    {
        GuiSeams().dialogs = CreateAdminDialogs();
        auto scene = Record<MODE_RESOURCE>(kScene, RT_SCENE, "Meeting-3");
        Add(scene, GetResourceRootIdName(RT_SCENE));
        auto scheme = Record<PLAN_RESOURCE>(kScheme, RT_SCHEME, "Tour");
        scheme->sequence = {PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, scene->oid}, PLAN_STEP{PLAN_ACTION_DELAY, 60000, ""}};
        Add(scheme, GetResourceRootIdName(RT_SCHEME));
    }
    ~DialogLayoutTest() override
    {
        QApplication::setFont(defaultFont_);
        SetAdminLoggedIn(false);
    }

    // Opens every dialog of the factory, the handlers and the main frame in turn.
    void OpenEveryDialog(CLayoutInspector& inspector)
    {
        IAdminDialogs& dialogs = *AdminDialogs();
        const auto wall = std::make_shared<WALL_RESOURCE>(TwoByThreeWall());
        for (const int command : {32981, 32982, 32983, 32984, 32985, 32986, 32988, 32990})
            dialogs.RunCubeDialog(command, nullptr, wall, TestCubeId(0, 1));
        dialogs.RunAdminLogin(nullptr);
        // Manual configuration is offered while Shift is held down as the dialog opens.
        seams.prompts->modifiers = Qt::ShiftModifier;
        std::shared_ptr<WALL_RESOURCE> newWall;
        dialogs.RunWallConfig(nullptr, newWall);
        seams.prompts->modifiers = Qt::NoModifier;
        dialogs.RunInterfaceSettings(nullptr);
        dialogs.RunMatrixScriptEditor(nullptr);
        const ZOLT_RESOURCE_PTR signalRoot = Group(GetResourceRootIdName(RT_SIGNAL), "Signal");
        dialogs.RunGroupDialog(nullptr, nullptr, signalRoot, RT_SIGNAL);
        ZOLT_RESOURCE_LIST results;
        dialogs.RunSignalDialog(nullptr, nullptr, signalRoot, results);
        // A stored scene, so that the picture shows its number in the SN box.
        dialogs.CreateEditMode()->EditResource(RT_SCENE, Record<BASE_MODE_RESOURCE>(kScene, RT_SCENE), nullptr, results);
        const ZOLT_RESOURCE_PTR scheme = Record<BASE_PLAN_RESOURCE>(kScheme, RT_SCHEME);
        dialogs.CreateEditPlan()->EditResource(RT_SCHEME, scheme, nullptr, results);
        dialogs.CreateEditPlan()->ActivateResource(scheme);
        dialogs.CreateEditDevice()->EditResource(RT_MATRIX, nullptr, nullptr, results);

        CMainFrame frame(nullptr);
        frame.AttachEditHandlers();
        ShowAt(frame, 1600, 1000);
        inspector.Look(frame, "as it opens");
        if (inspector.SavesPictures()) {
            EXPECT_TRUE(SavePicture(frame.ToolBar().grab().toImage(), "toolbar.png", "toolbar.png"));
        }
        seams.prompts->inspectDialog = [&inspector](QDialog& dialog) { inspector.Inspect(dialog); };
        frame.OnCommand(57664);
        seams.prompts->inspectDialog = nullptr;
    }

    const QFont defaultFont_ = QApplication::font();
    CScopedWorkPath work;
};

} // namespace

TEST_F(DialogLayoutTest, EveryDialogShowsItsControlsWholeAndApartAtTheDefaultFontAndOneAQuarterLarger)
{
    for (const FONT_CASE& fontCase : kFonts) {
        QFont font = defaultFont_;
        font.setPointSizeF(defaultFont_.pointSizeF() * fontCase.scale);
        QApplication::setFont(font);
        CLayoutInspector inspector(fontCase.name, fontCase.scale == 1.0);

        OpenEveryDialog(inspector);

        const std::set<std::string> expected{"CAboutDlg", "CKOLMAddrSettingDlg", "CKOLMAdminLoginDlg",
            "CKOLMChannelDlg", "CKOLMClockCtrlDlg", "CKOLMColorReviseDlg", "CKOLMDeviceBaseDlg",
            "CKOLMDlgContanierBase", "CKOLMEdgeBlendingDlg", "CKOLMFunctionCtrlDlg", "CKOLMGroupDlg",
            "CKOLMInterfaceDlg", "CKOLMMatrixScriptDlg", "CKOLMModeDlg", "CKOLMParamAdjustDlg", "CKOLMPlanDlg",
            "CKOLMSetDelayDlg", "CKOLMSignalDlg", "CKOLMSpecialJointDlg", "CKOLMVirtualKeyDlg",
            "CKOLMWallConfigDlg"};
        EXPECT_EQ(inspector.inspected, expected) << fontCase.name;
    }
}
