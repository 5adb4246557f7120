/*
 * Tests the queueing of window messages for a wall: open, replaced, move and close messages with
 * their codes and wall key, and the window copy each carries. An open message shares its copy with
 * the working set's result, while a replaced message leaves the result's own copy in place. Roads
 * in messages show the distributor hop folded away. Further tests show that a broadcaster that is
 * not running leaves messages in the list until the list dies, and that a window survives a round
 * trip through a create parameter. One processor window with every copied field set, fed through a
 * distributor hop, serves all the tests.
 */
#include "wall/windows/WindowMessages.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/windows/WindowCopies.h"
#include "wall/windows/WindowResults.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/walls/SourcePoint.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

namespace {

// The wall key every queued message must carry.
const std::string kMessagesWallKey = "KOLM_VWALL.w1";

// A processor window fed through a distributor, with every field that a copy takes.
WINDOW_PTR MessagedProcessorWindow()
{
    WINDOW_PTR window = MakeWindow(7, "KOLM_CLIENT.op");
    window->type = WT_DSP;
    window->wndrect = {10, 20, 300, 200};
    window->paramfile = "p.xml";
    window->groupid = "KOLM_GROUP.g";
    window->WallDesktopmode = 1;
    window->level = 3;
    window->caption = "caption";
    window->style = 0x21;
    window->styletext = "command";
    window->text1 = "app";
    window->text2 = "KOLM_MODE.m";
    window->rowscreen = 2;
    window->columnscreen = 3;
    window->devhandle = 10005;
    // The road runs from signal channel 1 through distributor D1 (input 1, output 2) to processor
    // channel 0x10002.
    window->spathroad.push_back(MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.s", RT_SIGNAL, 1), MakeEndpoint("P1", RT_PROCESSOR, 0x10002),
                                              {MakeTypedHop("D1", RT_BHPROCDISTRIBUTOR, 1, 2)}));
    return window;
}

// Compares every field a window copy must take, one by one.
void ExpectCopyOf(const INNER_ZOLT_WINDOW& from, const ZOLT_WINDOW& to)
{
    EXPECT_EQ(to.id, from.id);
    EXPECT_EQ(to.idtext, from.idtext);
    EXPECT_EQ(to.level, from.level);
    EXPECT_EQ(to.caption, from.caption);
    EXPECT_EQ(to.style, from.style);
    EXPECT_EQ(to.styletext, from.styletext);
    EXPECT_EQ(to.text1, from.text1);
    EXPECT_EQ(to.text2, from.text2);
    EXPECT_EQ(to.rowscreen, from.rowscreen);
    EXPECT_EQ(to.columnscreen, from.columnscreen);
    EXPECT_EQ(to.paramfile, from.paramfile);
    EXPECT_EQ(to.groupid, from.groupid);
    EXPECT_EQ(to.type, from.type);
    EXPECT_EQ(to.wndrect, from.wndrect);
    EXPECT_EQ(to.WallDesktopmode, from.WallDesktopmode);
}

TEST(WindowMessagesTest, AnOpenMessageSharesItsWindowCopyWithTheResult)
{
    auto workingSet = MakeWindowWorkingSet(MessagedProcessorWindow(), false);
    VMSG_LIST messages;

    QueueOpenWindowMsg(messages, kMessagesWallKey, *workingSet);

    ASSERT_EQ(messages.size(), 1u);
    auto* message = dynamic_cast<MSG_OPEN_WND*>(messages.front().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->code, 0x10201u);
    EXPECT_EQ(message->wallid, kMessagesWallKey);
    // The result and the message point to the same window copy.
    EXPECT_EQ(workingSet->statusTree->window.get(), message->window.get());
    ExpectCopyOf(*workingSet->window, *message->window);
    // Roads as messages show them: the distributor hop folded away.
    ASSERT_EQ(message->window->spathroad.size(), 1u);
    EXPECT_TRUE(message->window->spathroad.front().routing.empty());
    // The destination channel becomes 2, the distributor's output, in place of the 0x10002 the
    // road was built with.
    EXPECT_EQ(message->window->spathroad.front().dest.channel, 2);
}

TEST(WindowMessagesTest, AReplacedMessageLeavesTheResultItsOwnCopy)
{
    auto workingSet = MakeWindowWorkingSet(MessagedProcessorWindow(), true);
    auto ownCopy = std::make_shared<ZOLT_BASE_WINDOW>();
    // Gives the result a copy of its own, so the test can show the replaced message does not swap
    // it.
    workingSet->statusTree->window = ownCopy;
    VMSG_LIST messages;

    QueueReplacedWindowMsg(*workingSet->window, "KOLM_MODE.m", kMessagesWallKey, messages);

    ASSERT_EQ(messages.size(), 1u);
    auto* message = dynamic_cast<MSG_REPLACED_WND*>(messages.front().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->code, 0x10206u);
    EXPECT_EQ(message->wallid, kMessagesWallKey);
    EXPECT_EQ(message->replacetext, "KOLM_MODE.m");
    ExpectCopyOf(*workingSet->window, *message->window);
    EXPECT_EQ(workingSet->statusTree->window, ownCopy);
}

TEST(WindowMessagesTest, AMoveMessageCarriesTheRectangleAndTheExportedRoads)
{
    const WINDOW_PTR window = MessagedProcessorWindow();
    VMSG_LIST messages;

    QueueMoveWindowMsg(kMessagesWallKey, *window, messages);

    auto* message = dynamic_cast<MSG_MOVE_WND*>(messages.front().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->code, 0x10202u);
    EXPECT_EQ(message->wallid, kMessagesWallKey);
    EXPECT_EQ(message->wndid, 7);
    EXPECT_EQ(message->wndrect, (WND_RECT{10, 20, 300, 200}));
    ASSERT_EQ(message->spathroad.size(), 1u);
    EXPECT_TRUE(message->spathroad.front().routing.empty());
}

TEST(WindowMessagesTest, ACloseMessageOnlyForAWindowThatIsNotReplaced)
{
    VMSG_LIST messages;
    auto replaced = MakeWindowWorkingSet(MessagedProcessorWindow(), true);
    // A replaced working set queues no close message.
    QueueCloseWindowMsg(*replaced, kMessagesWallKey, messages);
    auto empty = MakeWindowWorkingSet(MessagedProcessorWindow(), false);
    // A working set without a window queues none either.
    empty->window.reset();
    QueueCloseWindowMsg(*empty, kMessagesWallKey, messages);
    EXPECT_TRUE(messages.empty());

    auto closed = MakeWindowWorkingSet(MessagedProcessorWindow(), false);
    QueueCloseWindowMsg(*closed, kMessagesWallKey, messages);
    ASSERT_EQ(messages.size(), 1u);
    auto* message = dynamic_cast<MSG_CLOSE_WND*>(messages.front().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->code, 0x10203u);
    EXPECT_EQ(message->wallid, kMessagesWallKey);
    EXPECT_EQ(message->wndid, 7);
    EXPECT_EQ(message->groupid, "KOLM_GROUP.g");
    EXPECT_EQ(message->type, WT_DSP);
}

TEST(WindowMessagesTest, MessagesThatTheBroadcasterDoesNotTakeDieWithTheList)
{
    CCapturingBroadcaster broadcaster;
    // A broadcaster that is not running takes nothing from the list.
    broadcaster.running = false;
    const WINDOW_PTR window = MessagedProcessorWindow();
    std::weak_ptr<ZOLT_WINDOW> copy;
    {
        VMSG_LIST messages;
        messages.push_back(MakeOpenWindowMsg(*window, kMessagesWallKey));
        // A weak_ptr watches the open message's window copy without keeping it alive.
        copy = static_cast<MSG_OPEN_WND&>(*messages.front()).window;
        QueueMoveWindowMsg(kMessagesWallKey, *window, messages);

        broadcaster.PostMessages(messages);

        // Both messages stay in the list, and the copy lives as long as the list does.
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_NE(messages.front(), nullptr);
        EXPECT_FALSE(copy.expired());
    }
    // Leaving the scope destroyed the list, and with it the copy.
    EXPECT_TRUE(copy.expired());

    broadcaster.running = true;
    VMSG_LIST messages;
    QueueMoveWindowMsg(kMessagesWallKey, *window, messages);
    broadcaster.PostMessages(messages);
    // A running broadcaster takes the message, leaving a null slot in the list and one posted
    // message.
    EXPECT_EQ(messages.front(), nullptr);
    EXPECT_EQ(broadcaster.posted.size(), 1u);
}

TEST(WindowMessagesTest, AWindowAskedForAgainKeepsItsFieldsUnderItsIdAsOrderKey)
{
    const WINDOW_PTR window = MessagedProcessorWindow();
    // The list starts with one default element, so the test can show the new parameter is appended
    // at the end.
    std::list<INNER_CREATE_WND_PARAM> params(1);

    AppendCreateParamFromWindow(*window, "again", params);

    ASSERT_EQ(params.size(), 2u);
    const INNER_CREATE_WND_PARAM& param = params.back();
    // The window id 7 becomes the parameter's scope.
    EXPECT_EQ(param.scope, 7);
    EXPECT_EQ(param.caption, "again");
    // Roads are copied unchanged, with the distributor hop still in them.
    EXPECT_EQ(param.spathroad, window->spathroad);
    INNER_ZOLT_WINDOW reopened;
    // Copying the parameter back must restore the fields a reopened window needs.
    CopyCreateParamToWindow(reopened, param);
    EXPECT_EQ(reopened.type, WT_DSP);
    EXPECT_EQ(reopened.paramfile, "p.xml");
    EXPECT_EQ(reopened.groupid, "KOLM_GROUP.g");
    EXPECT_EQ(reopened.caption, "again");
    EXPECT_EQ(reopened.wndrect, window->wndrect);
    EXPECT_EQ(reopened.WallDesktopmode, 1u);
}

} // namespace
