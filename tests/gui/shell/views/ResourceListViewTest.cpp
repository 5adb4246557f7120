/*
 * Checks the resource list view's sorting, signal-type filter, context menu, handling of resource
 * messages, delete, add and modify commands, and saved selection. The fixture's database and
 * manager supply the records the list loads on Attach, and its seams stand in for keyboard
 * modifiers, prompts and dialogs. A RecordingHandler keeps each edit call for the test to inspect.
 */
#include "core/messages/MessageCodes.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/RawSqlite.h"
#include "support/gui/ResourceViewFixture.h"

namespace {

constexpr const char* kSignalRoot = "KOLM_SIGNAL.ROOT.ID";

// Keeps every call it gets.
struct RecordingHandler : IKOLMEditResource {
    struct CALL {
        int type;
        ZOLT_RESOURCE_PTR resource;
        ZOLT_RESOURCE_PTR group;
    };
    // Holds a reference, so the vector must outlive the handler.
    explicit RecordingHandler(std::vector<CALL>& calls) : calls(calls) {}
    void EditResource(int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST&) override
    {
        calls.push_back({type, resource, group});
    }
    std::vector<CALL>& calls;
};

std::vector<int> CommandIds(const QMenu& menu)
{
    std::vector<int> ids;
    for (const QAction* action : menu.actions())
        ids.push_back(CommandId(*action));
    return ids;
}

class ResourceListViewTest : public ResourceViewTest {
protected:
    // Menu id 0, the default here, leaves the list without a context menu.
    void AttachSignals(std::unique_ptr<IKOLMEditResource> handler = nullptr, int menuId = 0)
    {
        list.Attach(menuId, RT_SIGNAL, std::make_shared<CResourceImageList>(), std::move(handler), std::nullopt);
    }
    void Select(const QString& name) { list.findItems(name, Qt::MatchExactly).front()->setSelected(true); }

    CKOLMResourceListView list;
};

} // namespace

TEST_F(ResourceListViewTest, SortModesOrderByNameEitherWayOrByTypeAndSignalType)
{
    const auto first = Signal("KOLM_SIGNAL.1", "Cam 2", 7);
    const auto second = Signal("KOLM_SIGNAL.2", "Cam 2", 1);
    list.SetItems({Signal("KOLM_SIGNAL.a", "Cam 10", 1), first, Signal("KOLM_SIGNAL.b", "cam 1", 7), second});

    list.OnCommand(ID_SORT_BY_NAME_ASC);
    // Names sort ignoring case and with numbers by value, so "Cam 2" comes before "Cam 10".
    EXPECT_EQ(ShownNames(list), (QStringList{"cam 1", "Cam 2", "Cam 2", "Cam 10"}));
    // Equal names keep their order ascending and swap descending: "first" sits at index 1 here,
    // "second" below.
    EXPECT_EQ(list.Items()[1], first);
    list.OnCommand(ID_SORT_BY_NAME_DESC);
    EXPECT_EQ(ShownNames(list), (QStringList{"Cam 10", "Cam 2", "Cam 2", "cam 1"}));
    EXPECT_EQ(list.Items()[1], second);

    list.SetItems({Signal("KOLM_SIGNAL.h2", "B", 7), Group("KOLM_GROUP.z", "Z"), Signal("KOLM_SIGNAL.v", "C", 1),
        Signal("KOLM_SIGNAL.h1", "A", 7)});
    list.OnCommand(ID_SORT_BY_SIGNAL_TYPE);
    // Sorting by signal type puts the group first, then type 1 (C), then type 7 by name (A, B),
    // and sets sort mode 2.
    EXPECT_EQ(ShownNames(list), (QStringList{"Z", "C", "A", "B"}));
    EXPECT_EQ(list.SortMode(), 2);
}

TEST_F(ResourceListViewTest, AFilterKeepsSignalsOfItsTypesAndDevicesWithSuchANormalOutput)
{
    Add(Matrix("KOLM_MATRIX.hdmi", {1, 7}), "KOLM_MATRIX.ROOT.ID");
    Add(Matrix("KOLM_MATRIX.video", {1}), "KOLM_MATRIX.ROOT.ID");
    Add(Cube("KOLM_UNIT.hdmi", {7}), "KOLM_UNIT.ROOT.ID");
    Add(Cube("KOLM_UNIT.dvi", {6}), "KOLM_UNIT.ROOT.ID");
    // Type 7 filter: signals pass by their own type, matrices and cubes only when the manager
    // knows them with a normal output of type 7, and groups and scenes always pass. An unattached
    // list has no filter and passes everything.
    list.Attach(0, RT_SIGNAL, nullptr, nullptr, SIGNAL_TYPE_FILTER{7});
    CKOLMResourceListView unfiltered;

    const struct {
        ZOLT_RESOURCE_PTR resource;
        bool passes;
    } cases[] = {
        {Signal("KOLM_SIGNAL.h", "HDMI", 7), true},
        {Signal("KOLM_SIGNAL.v", "VIDEO", 1), false},
        {std::make_shared<ZOLT_RESOURCE>("KOLM_MATRIX.hdmi", RT_MATRIX, ""), true},
        {std::make_shared<ZOLT_RESOURCE>("KOLM_MATRIX.video", RT_MATRIX, ""), false},
        {std::make_shared<ZOLT_RESOURCE>("KOLM_MATRIX.unknown", RT_MATRIX, ""), false},
        {std::make_shared<ZOLT_RESOURCE>("KOLM_UNIT.hdmi", RT_UNIT, ""), true},
        {std::make_shared<ZOLT_RESOURCE>("KOLM_UNIT.dvi", RT_UNIT, ""), false},
        {Group("KOLM_GROUP.g", "G"), true},
        {Scene("KOLM_SCENE.s", "S"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource->oid);
        EXPECT_EQ(list.PassesFilter(*c.resource), c.passes);
        EXPECT_TRUE(unfiltered.PassesFilter(*c.resource));
    }
}

TEST_F(ResourceListViewTest, TheMatrixListOffersAddAndDeleteOnlyWithShiftOrCtrlHeld)
{
    // With menu id 202 the matrix list offers add and delete only while Shift or Ctrl is held; Alt
    // does not count.
    list.Attach(202, RT_MATRIX, nullptr, nullptr, std::nullopt);
    const struct {
        Qt::KeyboardModifiers held;
        std::vector<int> commands;
    } cases[] = {
        {Qt::NoModifier, {ID_RESOURCE_MODIFY}},
        {Qt::AltModifier, {ID_RESOURCE_MODIFY}},
        {Qt::ShiftModifier, {ID_RESOURCE_ADD, ID_RESOURCE_MODIFY, ID_RESOURCE_DELETE}},
        {Qt::ControlModifier, {ID_RESOURCE_ADD, ID_RESOURCE_MODIFY, ID_RESOURCE_DELETE}},
    };
    for (const auto& c : cases) {
        // The held modifiers are read from the prompts seam when the menu is built.
        seams.prompts->modifiers = c.held;
        EXPECT_EQ(CommandIds(*list.ContextMenu()), c.commands);
    }

    CKOLMResourceListView signalList;
    signalList.Attach(202, RT_SIGNAL, nullptr, nullptr, std::nullopt);
    seams.prompts->modifiers = Qt::NoModifier;
    EXPECT_EQ(CommandIds(*signalList.ContextMenu()), (std::vector<int>{ID_RESOURCE_ADD, ID_RESOURCE_MODIFY, ID_RESOURCE_DELETE}));
    // Attaching again with menu id 0 takes the menu away.
    signalList.Attach(0, RT_SIGNAL, nullptr, nullptr, std::nullopt);
    EXPECT_FALSE(signalList.ContextMenu());
}

TEST_F(ResourceListViewTest, MessagesChangeTheListInPlaceAndRefreshNeverFetches)
{
    Add(Signal("KOLM_SIGNAL.b", "B", 7), kSignalRoot);
    Add(Signal("KOLM_SIGNAL.c", "C", 7), kSignalRoot);
    AttachSignals();
    ASSERT_EQ(ShownNames(list), (QStringList{"B", "C"}));

    // An added resource is appended at the end, unsorted.
    list.AddResource(Signal("KOLM_SIGNAL.a", "A", 7));
    EXPECT_EQ(ShownNames(list), (QStringList{"B", "C", "A"}));

    // The row is written straight to the database, past the manager.
    RawExec(database.DatabasePath(),
        "INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, GROUPID) VALUES ('KOLM_SIGNAL.aa', 'AA', 'HDMI', '"
            + std::string(kSignalRoot) + "');");
    list.OnCommand(ID_RESOURCE_REFRESH);
    // Refresh re-sorts what the list already holds and does not pick up AA from the database.
    EXPECT_EQ(ShownNames(list), (QStringList{"A", "B", "C"}));

    // The oid and group match ignoring case, so B is renamed in place.
    list.UpdateResource(MSG_RESOURCE(MESSAGE_MODIFY_RESOURCE, Signal("kolm_signal.B", "B2", 7), "kolm_signal.root.id", ""));
    EXPECT_EQ(ShownNames(list), (QStringList{"A", "B2", "C"}));
    // A modify naming another group leaves the row as it was.
    list.UpdateResource(MSG_RESOURCE(MESSAGE_MODIFY_RESOURCE, Signal("KOLM_SIGNAL.c", "C2", 7), "KOLM_GROUP.other", ""));
    EXPECT_EQ(ShownNames(list), (QStringList{"A", "B2", "C"}));

    // Removal also matches the oid ignoring case, and takes A out of both the rows and Items.
    list.RemoveResource(MSG_RESOURCE_DELETE(Signal("KOLM_SIGNAL.A", "", 7), kSignalRoot));
    EXPECT_EQ(ShownNames(list), (QStringList{"B2", "C"}));
    EXPECT_EQ(list.Items().size(), 2u);
}

TEST_F(ResourceListViewTest, DeleteHandsTheSelectionToTheManagerAndKeepsTheItemsUntilItsMessages)
{
    Add(Signal("KOLM_SIGNAL.b", "B", 7), kSignalRoot);
    Add(Signal("KOLM_SIGNAL.c", "C", 7), kSignalRoot);
    AttachSignals();
    Select("C");

    list.OnCommand(ID_RESOURCE_DELETE);

    // The manager deletes c with no question asked, yet both rows stay until the delete messages
    // arrive.
    EXPECT_FALSE(manager.GetResource(RT_SIGNAL, "KOLM_SIGNAL.c", false));
    EXPECT_TRUE(manager.GetResource(RT_SIGNAL, "KOLM_SIGNAL.b", false));
    EXPECT_EQ(ShownNames(list), (QStringList{"B", "C"}));
    EXPECT_TRUE(seams.prompts->questions.empty());
}

TEST_F(ResourceListViewTest, AddModifyAndAddGroupGoToTheHandlerAndTheGroupDialogInTheCurrentGroup)
{
    Add(Signal("KOLM_SIGNAL.b", "B", 7), kSignalRoot);
    std::vector<RecordingHandler::CALL> calls;
    AttachSignals(std::make_unique<RecordingHandler>(calls));

    // Add with nothing selected calls the handler with no resource and the root group; modify with
    // nothing selected calls nothing.
    list.OnCommand(ID_RESOURCE_ADD);
    list.OnCommand(ID_RESOURCE_MODIFY);
    Select("B");
    list.OnCommand(ID_RESOURCE_MODIFY);
    // Add group goes to the dialog seam, not the handler, as the "Group" dialog in the root group.
    list.OnCommand(ID_RESOURCE_ADD_GROUP);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, RT_SIGNAL);
    EXPECT_FALSE(calls[0].resource);
    EXPECT_EQ(calls[0].group->oid, kSignalRoot);
    EXPECT_EQ(calls[1].resource->oid, "KOLM_SIGNAL.b");
    ASSERT_EQ(seams.dialogs->opened.size(), 1u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "Group");
    EXPECT_FALSE(seams.dialogs->opened[0].resource);
    EXPECT_EQ(seams.dialogs->opened[0].group->oid, kSignalRoot);
    EXPECT_EQ(seams.dialogs->opened[0].type, RT_SIGNAL);
}

TEST_F(ResourceListViewTest, TheSelectionIsLiveWhileOpenAndSavedOnceTheWindowHasClosed)
{
    Add(Signal("KOLM_SIGNAL.a", "A", 7), kSignalRoot);
    Add(Signal("KOLM_SIGNAL.b", "B", 7), kSignalRoot);
    Add(Signal("KOLM_SIGNAL.c", "C", 7), kSignalRoot);
    AttachSignals();
    Select("C");
    Select("A");
    ZOLT_RESOURCE_LIST selection;
    // A live selection comes back in list order, A before C, though C was selected first.
    ASSERT_TRUE(list.GetSelection(selection));
    EXPECT_EQ(selection.front()->name, "A");
    EXPECT_EQ(selection.back()->name, "C");

    // From here GetSelection returns the saved A and C, not the live selection of B.
    list.SaveSelectionOnClose();
    list.clearSelection();
    Select("B");

    ZOLT_RESOURCE_LIST saved{Signal("KOLM_SIGNAL.x", "replaced", 7)};
    // The saved selection replaces whatever the list passed in held.
    ASSERT_TRUE(list.GetSelection(saved));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.back()->name, "C");
    ZOLT_RESOURCE_PTR first;
    ASSERT_TRUE(list.GetFirstSelected(first));
    EXPECT_EQ(first->name, "A");
}
