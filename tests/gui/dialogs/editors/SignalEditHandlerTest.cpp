/*
 * Tests the signal edit handler CKOLMEdigSignal and the main window's signal view. Some tests only
 * record which dialog the fake dialogs seam was asked to open. Others install the real dialogs and
 * drive them once their modal loop runs, either from a zero timer (WhenSignalDialogOpens) or
 * through CModalAnswer. CMainWindowSignalView attaches a recording sink to the broadcaster
 * singleton; Deliver then waits for the store's broadcasts and hands the resource messages to the
 * view, as the main window does.
 */
#include "core/RecordingSink.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/editors/KOLMEdigSignal.h"
#include "gui/dialogs/editors/KOLMSignalDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"

#include "gui/dialogs/DialogSteps.h"
#include "gui/dialogs/ModalAnswer.h"

#include "support/gui/ResourceViewFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Root under which the group "Cams" is stored.
constexpr const char* kEditedSignalRoot = "KOLM_SIGNAL.ROOT.ID";
constexpr const char* kEditedCams = "KOLM_GROUP.cams";

// Once the event loop of a modal signal dialog runs, the action drives that dialog; a dialog the action left open
// is cancelled, so the test never waits on it.
void WhenSignalDialogOpens(std::function<void(CKOLMSignalDlg&)> action)
{
    // EditResource blocks in the dialog's modal loop, so a zero timer fires only once that loop
    // runs and can then find the dialog as the active modal widget.
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<CKOLMSignalDlg*>(QApplication::activeModalWidget());
        // Also covers an active modal widget that is not a signal dialog.
        if (!dialog) {
            ADD_FAILURE() << "no signal dialog is open";
            return;
        }
        action(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the signal dialog is still open";
            // Rejecting ends the modal loop, so EditResource returns and the test can finish.
            dialog->reject();
        }
    });
}

// The main window's signal view, with its context menus; the store's resource messages reach it as the main window
// hands them over.
class CMainWindowSignalView {
public:
    CMainWindowSignalView()
    {
        // The two trailing arguments are the ones SignalPickerTest shows give the view its context
        // menus.
        view.AttachEditHandlers(nullptr, RT_SIGNAL, std::nullopt, 201, 203);
        view.show();
        // The sink must be set before Start so that no broadcast is missed.
        broadcaster_.SetSink(sink_);
        broadcaster_.Start();
    }
    ~CMainWindowSignalView()
    {
        // Stops the shared broadcaster before detaching the sink, so no later test's broadcasts
        // reach this sink.
        broadcaster_.Stop();
        broadcaster_.SetSink(nullptr);
    }
    CMainWindowSignalView(const CMainWindowSignalView&) = delete;
    CMainWindowSignalView& operator=(const CMainWindowSignalView&) = delete;

    // Waits until count messages in all were broadcast and shows the resource messages among them in the view.
    bool Deliver(size_t count)
    {
        // Returns false when fewer than count messages arrived, but still delivers any resource
        // messages that were accepted.
        const bool delivered = sink_->WaitFor(count);
        for (VMSG_PTR& message : sink_->TakeAccepted())
            if (auto* resource = dynamic_cast<MSG_RESOURCE*>(message.get()))
                view.AddResource(*resource);
        return delivered;
    }

    CKOLMSignalView view;

private:
    std::shared_ptr<CRecordingSink> sink_ = std::make_shared<CRecordingSink>();
    // A reference to the process-wide instance; this object only attaches to it and never owns it.
    CZOLTMsgBroadcaster& broadcaster_ = CZOLTMsgBroadcaster::GetInstance();
};

// The signal list's handler over a real resource manager holding the group "Cams"; the real dialogs run
// modally where a test installs them.
class SignalEditHandlerTest : public ResourceViewTest {
protected:
    // Every test edits inside the group "Cams".
    void SetUp() override { Add(Group(kEditedCams, "Cams"), kEditedSignalRoot); }
    // Replaces the recording dialogs seam with the real factory, so the handler opens real modal
    // dialogs.
    void UseRealDialogs() { GuiSeams().dialogs = CreateAdminDialogs(); }
};

} // namespace

TEST_F(SignalEditHandlerTest, OnlySignalsAreEdited)
{
    CKOLMEdigSignal handler(nullptr);
    ZOLT_RESOURCE_LIST results;

    // A scene type is ignored, so no dialog is opened.
    handler.EditResource(RT_SCENE, nullptr, Group(kEditedCams, "Cams"), results);
    EXPECT_TRUE(seams.dialogs->opened.empty());

    const ZOLT_RESOURCE_PTR signal = Signal("KOLM_SIGNAL.a", "A", 7);
    handler.EditResource(RT_SIGNAL, signal, Group(kEditedCams, "Cams"), results);
    ASSERT_EQ(seams.dialogs->opened.size(), 1u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "Signal");
    EXPECT_EQ(seams.dialogs->opened[0].resource, signal);
    EXPECT_EQ(seams.dialogs->opened[0].group->oid, kEditedCams);
}

TEST_F(SignalEditHandlerTest, TheCallersListHoldsTheSignalsABatchAddedEvenWhenItEndsCancelled)
{
    // "Camera2" already exists, so the batch Camera1 to Camera3 fails on its second name and
    // reports the failure.
    Add(Signal("KOLM_SIGNAL.c2", "Camera2", 1), kEditedSignalRoot);
    UseRealDialogs();
    WhenSignalDialogOpens([this](CKOLMSignalDlg& dialog) {
        SaveBatch(dialog, "Camera", "1", "3");
        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Save signal failed!"});
        // Control id 2 cancels the dialog after the failed batch.
        Click(dialog, 2);
    });
    CKOLMEdigSignal handler(nullptr);
    ZOLT_RESOURCE_LIST results;

    handler.EditResource(RT_SIGNAL, nullptr, Group(kEditedCams, "Cams"), results);

    // The two signals the batch did store stay in the caller's list even though the dialog ended
    // cancelled.
    EXPECT_EQ(Names(results), (std::vector<std::string>{"Camera1", "Camera3"}));
}

TEST_F(SignalEditHandlerTest, ASavedModificationIsAppendedToTheCallersList)
{
    Add(Signal("KOLM_SIGNAL.a", "A", 7), kEditedCams);
    UseRealDialogs();
    WhenSignalDialogOpens([](CKOLMSignalDlg& dialog) {
        Type(dialog, 32793, "Aisle");
        Click(dialog, 1);
    });
    CKOLMEdigSignal handler(nullptr);
    ZOLT_RESOURCE_LIST results{Signal("KOLM_SIGNAL.b", "B", 7)};

    handler.EditResource(RT_SIGNAL, Signal("KOLM_SIGNAL.a", "A", 7), Group(kEditedCams, "Cams"), results);

    // The edited signal is appended after the caller's existing entry and keeps its oid.
    EXPECT_EQ(Names(results), (std::vector<std::string>{"B", "Aisle"}));
    EXPECT_EQ(results.back()->oid, "KOLM_SIGNAL.a");
}

TEST_F(SignalEditHandlerTest, InTheMainWindowAddOpensTheSignalDialogAndTheSavedSignalReachesTheList)
{
    UseRealDialogs();
    CMainWindowSignalView main;
    QString groupShown;
    WhenSignalDialogOpens([&groupShown](CKOLMSignalDlg& dialog) {
        // The group field shows the root's name "Signal" when nothing else is chosen.
        groupShown = FindControl<QLineEdit>(dialog, 32790)->text();
        Type(dialog, 32793, "Lobby 1");
        Click(dialog, 1);
    });

    main.view.List().OnCommand(ID_RESOURCE_ADD);

    // Waits for the one broadcast of the new signal; the list shows it only after Deliver hands it
    // over.
    ASSERT_TRUE(main.Deliver(1));
    EXPECT_EQ(groupShown, "Signal");
    EXPECT_EQ(ShownNames(main.view.List()), QStringList{"Lobby 1"});
}

TEST_F(SignalEditHandlerTest, AfterAddGroupTheListShowsTheNewGroupAndAddStoresTheSignalInIt)
{
    UseRealDialogs();
    CMainWindowSignalView main;
    CModalAnswer answer([](QDialog& dialog) {
        // The group dialog ("222") gets the group name and the signal dialog ("223") gets the
        // signal name.
        Type(dialog, 32793, dialog.objectName() == "222" ? "Lobby" : "Lobby 1");
        Click(dialog, 1);
    });

    main.view.List().OnCommand(ID_RESOURCE_ADD_GROUP);
    ASSERT_TRUE(main.Deliver(1));
    main.view.List().OnCommand(ID_RESOURCE_ADD);
    ASSERT_TRUE(main.Deliver(2));

    EXPECT_EQ(answer.opened, (std::vector<std::string>{"222", "223"}));
    ASSERT_TRUE(main.view.Tree().currentItem());
    // After the group is added, the tree selects it and the list follows it, so the next Add
    // stores the signal in that group.
    EXPECT_EQ(main.view.Tree().currentItem()->text(0), "Lobby");
    const ZOLT_RESOURCE_PTR lobby = CKOLMResourceTreeView::ResourceOf(main.view.Tree().currentItem());
    ASSERT_TRUE(lobby && main.view.List().CurrentGroup());
    EXPECT_EQ(main.view.List().CurrentGroup()->oid, lobby->oid);
    int memberType = 0;
    ZOLT_RESOURCE_LIST members;
    ZOLT_RESOURCE_LIST subgroups;
    // Reads the group's members straight from the manager, to check the signal was stored in the
    // group and not only shown there.
    manager.ListGroupChildren(lobby->oid, memberType, members, subgroups);
    EXPECT_EQ(Names(members), std::vector<std::string>{"Lobby 1"});
    EXPECT_EQ(ShownNames(main.view.List()), QStringList{"Lobby 1"});
}
