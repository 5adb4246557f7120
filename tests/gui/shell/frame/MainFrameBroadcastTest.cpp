/*
 * Feeds broadcast messages to the main frame's sink and checks what the frame's views show
 * afterwards: added, modified, moved and deleted resources in the signal tree, scene tree and
 * matrix list, and window messages reaching the canvas. Deliver hands each message to the sink on
 * a thread of its own, joins it, and then runs the posted events on the test thread, so the views
 * change only after that step. Its result tells whether the sink took the message out of the slot
 * or left it for the broadcaster. Tests add resources to the store and ask for the frame before
 * delivering, so each message is checked against a frame that already shows the store.
 */
#include "MainFrameFixture.h"

#include "core/messages/MessageCodes.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/frame/MainFrameSink.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/manager/ResourceMessages.h"
#include "store/rows/AdminAccount.h"
#include "support/ResourceRecord.h"
#include "wall/windows/ClearWindowMessage.h"
#include "wall/windows/WindowMessages.h"

#include <QCoreApplication>

#include <thread>

namespace {

QStringList ChildNames(const QTreeWidgetItem* item)
{
    QStringList names;
    // The loop condition checks item on each pass, so a null item gives an empty list.
    for (int i = 0; item && i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

// Counts the window messages that reach the canvas, and lets them go with their events.
struct CanvasMessageCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts every number from WM_WND_OPENED to WM_WND_CLEARED whose event type matches, in
        // the order the events arrive; any other event is not recorded.
        for (int number = WM_WND_OPENED; number <= WM_WND_CLEARED; ++number) {
            if (event->type() == WindowMessageType(number))
                received.push_back(number);
        }
        return false;
    }
    std::vector<int> received;
};

} // namespace

class MainFrameBroadcastTest : public MainFrameTest {
protected:
    // Hands the message to the frame's sink on a thread of its own, as the broadcaster does, then lets the
    // window handle what was posted; answers whether the sink left the message in the slot.
    bool Deliver(VMSG_PTR message)
    {
        // The lambda captures message by reference, so the sink can move the message out of this
        // very slot; join() ensures the sink has finished before the posted events are run.
        std::thread broadcaster([&] { Frame().Sink().OnBroadcastMessage(message); });
        broadcaster.join();
        // Runs on the test thread whatever the sink posted to the frame; only after this do the
        // views reflect the message.
        QCoreApplication::sendPostedEvents();
        return message != nullptr;
    }

    static VMSG_PTR ResourceMessage(uint32_t code, ZOLT_RESOURCE_PTR resource, const std::string& groupId)
    {
        return std::make_unique<MSG_RESOURCE>(code, std::move(resource), groupId, std::string(ADMIN_USER_OID));
    }
};

TEST_F(MainFrameBroadcastTest, AnAddedSignalGroupAppearsInTheSignalViewTree)
{
    auto group = Record<GROUP_RESOURCE>("KOLM_GROUP.cameras", RT_GROUP, "Cameras");
    // A group whose leaf type is RT_SIGNAL, added under the signal root, so it belongs in the
    // signal view's tree.
    group->leaf = RT_SIGNAL;
    Add(group, GetResourceRootIdName(RT_SIGNAL));
    Frame();

    // False: the sink took the message and posted it to the frame.
    EXPECT_FALSE(Deliver(ResourceMessage(MESSAGE_ADD_RESOURCE, group, GetResourceRootIdName(RT_SIGNAL))));

    EXPECT_TRUE(ChildNames(Frame().SignalView().Tree().RootItem()).contains("Cameras"));
}

TEST_F(MainFrameBroadcastTest, AModifiedSceneIsRenamedInTheSceneTree)
{
    Add(Scene("KOLM_SCENE.lobby", "Lobby"), GetResourceRootIdName(RT_SCENE));
    Frame();
    auto renamed = Scene("KOLM_SCENE.lobby", "Front desk");
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    // The manager builds the modify message itself, so the test delivers exactly what the store
    // produces; one scene modified gives one message.
    ASSERT_TRUE(manager.ModifyResources(results, RT_SCENE, {renamed}, messages, true).Succeeded());
    ASSERT_EQ(messages.size(), 1u);

    EXPECT_FALSE(Deliver(std::move(messages.front())));

    EXPECT_EQ(ChildNames(Frame().SceneTree().RootItem()), QStringList{"Front desk"});
}

TEST_F(MainFrameBroadcastTest, MessagesWithoutAViewChangeNothing)
{
    Add(Scene("KOLM_SCENE.lobby", "Lobby"), GetResourceRootIdName(RT_SCENE));
    Frame();
    const auto moved = Scene("KOLM_SCENE.lobby", "Moved");
    auto plainGroup = Record<ZOLT_RESOURCE>("KOLM_GROUP.plain", RT_GROUP, "Plain");

    // Posted to the frame, which deletes them without effect.
    EXPECT_FALSE(Deliver(ResourceMessage(MESSAGE_MOVE_RESOURCE, moved, GetResourceRootIdName(RT_SCENE))));
    // A message with no resource at all is taken and dropped like the others.
    EXPECT_FALSE(Deliver(ResourceMessage(MESSAGE_ADD_RESOURCE, nullptr, GetResourceRootIdName(RT_SCENE))));
    // A plain ZOLT_RESOURCE group rather than a GROUP_RESOURCE, added under the scene root,
    // changes no view.
    EXPECT_FALSE(Deliver(ResourceMessage(MESSAGE_ADD_RESOURCE, plainGroup, GetResourceRootIdName(RT_SCENE))));

    // The scene tree still shows only the original name, so none of the three messages had any
    // effect.
    EXPECT_EQ(ChildNames(Frame().SceneTree().RootItem()), QStringList{"Lobby"});
}

TEST_F(MainFrameBroadcastTest, AMatrixJoinsTheListOnlyWhenAddedToItsCurrentGroup)
{
    const std::string root = GetResourceRootIdName(RT_MATRIX);
    Frame();

    // Added to a group other than the matrix root: the sink takes the message, but the list stays
    // empty.
    EXPECT_FALSE(Deliver(ResourceMessage(MESSAGE_ADD_RESOURCE, Matrix("KOLM_MATRIX.a", {1}), "KOLM_GROUP.other")));
    EXPECT_EQ(Frame().MatrixList().count(), 0);
    EXPECT_FALSE(Deliver(ResourceMessage(MESSAGE_ADD_RESOURCE, Matrix("KOLM_MATRIX.b", {1}), root)));
    EXPECT_EQ(ShownNames(Frame().MatrixList()), QStringList{"KOLM_MATRIX.b"});
    // The delete names the matrix as 'KOLM_MATRIX.B' yet removes 'KOLM_MATRIX.b', so the list
    // matches ids without regard to case.
    EXPECT_FALSE(Deliver(std::make_unique<MSG_RESOURCE_DELETE>(Matrix("KOLM_MATRIX.B", {1}), root)));
    EXPECT_EQ(Frame().MatrixList().count(), 0);
}

TEST_F(MainFrameBroadcastTest, WindowMessagesGoToTheCanvasOnlyWhenOfTheirCodesClass)
{
    CanvasMessageCounter counter;
    // An event filter sees each event sent to the canvas before the canvas handles it.
    Frame().Canvas().installEventFilter(&counter);
    // Setting code after construction lets a message's class and its code differ.
    const auto withCode = [](auto message, uint32_t code) {
        message->code = code;
        return VMSG_PTR(std::move(message));
    };

    // Not of their code's class: left in the slot for the broadcaster.
    EXPECT_TRUE(Deliver(std::make_unique<VMSG>(MESSAGE_OPEN_WINDOW)));
    // A close message carrying the move code is left in the slot as well.
    EXPECT_TRUE(Deliver(withCode(std::make_unique<MSG_CLOSE_WND>(), MESSAGE_MOVE_WINDOW)));
    // Codes that no window takes.
    EXPECT_TRUE(Deliver(std::make_unique<VMSG>(MESSAGE_DEVICE_WARN)));
    // An open message with the window style code is left too, since no window takes that code.
    EXPECT_TRUE(Deliver(withCode(std::make_unique<MSG_OPEN_WND>(), MESSAGE_CHANGE_WINDOW_STYLE)));
    // None of the messages left in the slot reached the canvas.
    EXPECT_TRUE(counter.received.empty());

    // Each message whose class fits its code is taken and reaches the canvas as its own window
    // message, in the order it was delivered.
    EXPECT_FALSE(Deliver(withCode(std::make_unique<MSG_OPEN_WND>(), MESSAGE_OPEN_WINDOW)));
    EXPECT_FALSE(Deliver(withCode(std::make_unique<MSG_MOVE_WND>(), MESSAGE_MOVE_WINDOW)));
    EXPECT_FALSE(Deliver(withCode(std::make_unique<MSG_CLOSE_WND>(), MESSAGE_CLOSE_WINDOW)));
    EXPECT_FALSE(Deliver(withCode(std::make_unique<MSG_REPLACED_WND>(), MESSAGE_REPLACED_WINDOW)));
    EXPECT_FALSE(Deliver(withCode(std::make_unique<MSG_CLEAR_WND>(), MESSAGE_CLEAR_WINDOW)));
    EXPECT_EQ(counter.received,
        (std::vector<int>{WM_WND_OPENED, WM_WND_MOVED, WM_WND_CLOSED, WM_WND_REPLACED, WM_WND_CLEARED}));
}

TEST_F(MainFrameBroadcastTest, ADetachedSinkLeavesEveryMessageToTheBroadcaster)
{
    // After Detach the sink takes nothing, not even a resource add that it would otherwise handle.
    Frame().Sink().Detach();

    EXPECT_TRUE(Deliver(ResourceMessage(MESSAGE_ADD_RESOURCE, Scene("KOLM_SCENE.x", "X"), "KOLM_SCENE.ROOT.ID")));
}
