/*
 * Tests a tree view that shows one resource type's root group, loads a group's members only when
 * the group is clicked, and turns modify, add, delete and refresh commands into handler calls,
 * dialogs or tree changes. The fixture fills the manager with three scenes and a group "Lobby"
 * under the scene root, plus one scene inside Lobby. Each test then attaches the tree, which
 * builds its items from the manager. Edits reach a recording handler that stores (resource, group)
 * pairs, and group dialogs are seen through seams.dialogs. Results are checked through item texts,
 * the current item and expansion.
 */
#include "core/messages/MessageCodes.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/RawSqlite.h"
#include "support/gui/ResourceViewFixture.h"

namespace {

// The scene type's root group oid. SetUp puts top-level items under it, and the first test expects
// RootGroup() to carry exactly this oid.
constexpr const char* kSceneRoot = "KOLM_SCENE.ROOT.ID";

// Gives the column-0 texts of the direct children in tree order. A null item yields an empty list,
// so a lookup that failed compares as empty instead of crashing.
QStringList Children(const QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; item && i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

// Gives the first direct child whose column-0 text matches exactly, or nullptr. Unlike Children,
// item must not be null.
QTreeWidgetItem* Child(const QTreeWidgetItem* item, const QString& name)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == name)
            return item->child(i);
    }
    return nullptr;
}

// Stores each EditResource call as a (resource, group) pair and ignores the int and list
// arguments. It holds a reference to the fixture's vector, so that vector must outlive the tree
// that owns the handler.
struct TreeRecordingHandler : IKOLMEditResource {
    explicit TreeRecordingHandler(std::vector<std::pair<ZOLT_RESOURCE_PTR, ZOLT_RESOURCE_PTR>>& edits) : edits(edits) {}
    void EditResource(int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group, ZOLT_RESOURCE_LIST&) override
    {
        edits.emplace_back(resource, group);
    }
    std::vector<std::pair<ZOLT_RESOURCE_PTR, ZOLT_RESOURCE_PTR>>& edits;
};

// A scene tree over: root / group "Lobby" (scene "Morning") and scenes "Night", "Day 10", "Day 9".
class ResourceTreeViewTest : public ResourceViewTest {
protected:
    // Lobby is added after the scenes, yet the tree lists it first, so display order comes from
    // the view and not from insertion. "Day 9" sorts before "Day 10", so digit runs compare as
    // numbers: a plain character compare would put "Day 10" first because '1' < '9'.
    void SetUp() override
    {
        Add(Scene("KOLM_SCENE.night", "Night"), kSceneRoot);
        Add(Scene("KOLM_SCENE.day10", "Day 10"), kSceneRoot);
        Add(Scene("KOLM_SCENE.day9", "Day 9"), kSceneRoot);
        Add(Group("KOLM_GROUP.lobby", "Lobby"), kSceneRoot);
        Add(Scene("KOLM_SCENE.morning", "Morning"), "KOLM_GROUP.lobby");
    }
    // Each call hands the tree a new handler bound to the fixture's edits. The default shows
    // scenes with their members.
    void Attach(int type = RT_SCENE, bool groupsOnly = false)
    {
        tree.Attach(std::make_unique<TreeRecordingHandler>(edits), type, nullptr, 203, groupsOnly);
    }
    // Looks the item up again on every call, so each check sees the item that is in the tree at
    // that moment.
    QTreeWidgetItem* Lobby() const { return Child(tree.RootItem(), "Lobby"); }

    std::vector<std::pair<ZOLT_RESOURCE_PTR, ZOLT_RESOURCE_PTR>> edits;
    CKOLMResourceTreeView tree;
};

} // namespace

TEST_F(ResourceTreeViewTest, TheRootIsTheTypesRootGroupShowingSubGroupsFirstThenMembersByName)
{
    Attach();

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.RootItem()->text(0), "Scene");
    EXPECT_EQ(tree.RootGroup()->oid, "KOLM_SCENE.ROOT.ID");
    EXPECT_EQ(tree.RootGroup()->type, RT_GROUP);
    EXPECT_EQ(tree.currentItem(), tree.RootItem());
    EXPECT_TRUE(tree.RootItem()->isExpanded());
    EXPECT_EQ(Children(tree.RootItem()), (QStringList{"Lobby", "Day 9", "Day 10", "Night"}));
    EXPECT_EQ(Lobby()->childCount(), 0);

    // A second view attached with no handler and groupsOnly set lists only sub-groups, so all
    // three root scenes are left out.
    CKOLMResourceTreeView groupsOnly;
    groupsOnly.Attach(nullptr, RT_SCENE, nullptr, 0, true);
    EXPECT_EQ(Children(groupsOnly.RootItem()), QStringList{"Lobby"});
}

TEST_F(ResourceTreeViewTest, AResourceAddedToAGroupNeverShownAppearsWhenTheGroupIsClicked)
{
    Attach();
    tree.AddResource(MSG_RESOURCE(MESSAGE_ADD_RESOURCE, Scene("KOLM_SCENE.evening", "Evening"), "KOLM_GROUP.lobby", ""));
    EXPECT_EQ(Lobby()->childCount(), 0);
    EXPECT_EQ(Children(tree.RootItem()).size(), 4);

    // The add message alone does not put Evening into the manager. It has to be stored there
    // before the click, because the click loads members from the manager.
    Add(Scene("KOLM_SCENE.evening", "Evening"), "KOLM_GROUP.lobby");
    emit tree.itemClicked(Lobby(), 0);

    EXPECT_EQ(Children(Lobby()), (QStringList{"Evening", "Morning"}));
    EXPECT_TRUE(Lobby()->isExpanded());
    EXPECT_EQ(tree.currentItem(), Lobby());

    // Once Lobby's members are loaded, an add message inserts the item in sorted place at once and
    // makes it current.
    tree.AddResource(MSG_RESOURCE(MESSAGE_ADD_RESOURCE, Scene("KOLM_SCENE.dusk", "Dusk"), "KOLM_GROUP.lobby", ""));
    EXPECT_EQ(Children(Lobby()), (QStringList{"Dusk", "Evening", "Morning"}));
    EXPECT_EQ(tree.currentItem()->text(0), "Dusk");
}

TEST_F(ResourceTreeViewTest, TheOwnerGroupIsTheNearestGroupAboveTheSelection)
{
    Add(Group("KOLM_GROUP.cams", "Cams"), "KOLM_SIGNAL.ROOT.ID");
    Add(Signal("KOLM_SIGNAL.in", "Inside", 7), "KOLM_GROUP.cams");
    Attach(RT_SIGNAL);
    QTreeWidgetItem* cams = Child(tree.RootItem(), "Cams");
    ASSERT_TRUE(cams);
    emit tree.itemClicked(cams, 0);
    tree.setCurrentItem(Child(cams, "Inside"));

    EXPECT_EQ(tree.FindOwnerGroup(false).first->oid, "KOLM_GROUP.cams");
    EXPECT_EQ(tree.FindOwnerGroup(false).second, cams);
    EXPECT_EQ(tree.FindOwnerGroup(true).first->oid, "KOLM_GROUP.cams");
    tree.setCurrentItem(cams);
    EXPECT_EQ(tree.FindOwnerGroup(false).second, cams);
    // With true, a selected group is treated as a member of its parent, so the owner becomes the
    // root item. With false, the group owns itself.
    EXPECT_EQ(tree.FindOwnerGroup(true).second, tree.RootItem());
    tree.setCurrentItem(tree.RootItem());
    EXPECT_EQ(tree.FindOwnerGroup(false).first, tree.RootGroup());
    EXPECT_EQ(tree.FindOwnerGroup(true).first, tree.RootGroup());
}

TEST_F(ResourceTreeViewTest, ModifyEditsMembersOpensTheGroupDialogForGroupsAndLeavesTheRootAlone)
{
    Attach();

    // With the root selected, modify neither calls the handler nor opens a dialog.
    tree.setCurrentItem(tree.RootItem());
    tree.OnCommand(ID_RESOURCE_MODIFY);
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(seams.dialogs->opened.empty());

    tree.setCurrentItem(Child(tree.RootItem(), "Night"));
    tree.OnCommand(ID_RESOURCE_MODIFY);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first->oid, "KOLM_SCENE.night");
    EXPECT_EQ(edits[0].second, tree.RootGroup());

    // Modify on a group opens the group dialog with the group's own parent as the group, and it
    // records no edit.
    tree.setCurrentItem(Lobby());
    tree.OnCommand(ID_RESOURCE_MODIFY);
    // Add with a group selected calls the handler with a null resource and the selected group as
    // the place for the new member.
    tree.OnCommand(ID_RESOURCE_ADD);
    ASSERT_EQ(seams.dialogs->opened.size(), 1u);
    EXPECT_EQ(seams.dialogs->opened[0].resource->oid, "KOLM_GROUP.lobby");
    EXPECT_EQ(seams.dialogs->opened[0].group, tree.RootGroup());
    EXPECT_EQ(seams.dialogs->opened[0].type, RT_SCENE);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_FALSE(edits[1].first);
    EXPECT_EQ(edits[1].second->oid, "KOLM_GROUP.lobby");
}

TEST_F(ResourceTreeViewTest, DeleteTakesTheItemAtOnceEvenWhenTheManagerKeepsTheResource)
{
    Attach();
    // Ghost exists only in the tree and not in the manager. Its delete must still remove the item.
    tree.AddResource(MSG_RESOURCE(MESSAGE_ADD_RESOURCE, Scene("KOLM_SCENE.ghost", "Ghost"), kSceneRoot, ""));
    tree.setCurrentItem(Child(tree.RootItem(), "Ghost"));
    tree.OnCommand(ID_RESOURCE_DELETE);
    tree.setCurrentItem(Child(tree.RootItem(), "Night"));
    tree.OnCommand(ID_RESOURCE_DELETE);

    EXPECT_EQ(Children(tree.RootItem()), (QStringList{"Lobby", "Day 9", "Day 10"}));
    EXPECT_FALSE(manager.GetResource(RT_SCENE, "KOLM_SCENE.night", false));
}

TEST_F(ResourceTreeViewTest, ChangeMessagesRefillTheGroupAndRefreshLoadsItAgain)
{
    Attach();
    emit tree.itemClicked(Lobby(), 0);

    // The oid differs from "KOLM_SCENE.night" only in case and still matches Night. The renamed
    // item moves to its sorted place, and the root group is refilled, which drops Lobby's loaded
    // members.
    tree.UpdateResource(MSG_RESOURCE(MESSAGE_MODIFY_RESOURCE, Scene("kolm_scene.NIGHT", "After dark"), kSceneRoot, ""));
    EXPECT_EQ(Children(tree.RootItem()), (QStringList{"Lobby", "After dark", "Day 9", "Day 10"}));
    EXPECT_EQ(Lobby()->childCount(), 0);

    tree.RemoveResource(MSG_RESOURCE_DELETE(Scene("KOLM_SCENE.DAY9", ""), kSceneRoot));
    EXPECT_EQ(Children(tree.RootItem()), (QStringList{"Lobby", "After dark", "Day 10"}));

    // The row goes straight into the database and bypasses the manager, so only a refresh that
    // reads storage can show it.
    RawExec(database.DatabasePath(),
        "INSERT INTO KOLM_SCENE (OID, NAME, GROUPID) VALUES ('KOLM_SCENE.raw', 'Raw', '" + std::string(kSceneRoot)
            + "');");
    tree.setCurrentItem(Child(tree.RootItem(), "Day 10"));
    tree.OnCommand(ID_RESOURCE_REFRESH);
    // Night and Day 9 return under their stored names because the earlier messages changed only
    // the tree. Raw comes from the direct insert.
    EXPECT_EQ(Children(tree.RootItem()), (QStringList{"Lobby", "Day 9", "Day 10", "Night", "Raw"}));

    emit tree.itemClicked(Lobby(), 0);
    // With Lobby loaded again, a delete message for its only member leaves it empty.
    tree.RemoveResource(MSG_RESOURCE_DELETE(Scene("KOLM_SCENE.morning", ""), "KOLM_GROUP.lobby"));
    EXPECT_EQ(Lobby()->childCount(), 0);
}
