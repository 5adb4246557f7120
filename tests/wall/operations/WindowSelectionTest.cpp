/*
 * Tests how a wall window list hands windows over for closing, replacing and opening, and how
 * moves are ordered. The Extract calls move matching windows out of the list into working-set
 * entries. A matched window that the style mask refuses stays in the list and gets a result
 * carrying a code, while ids that are not found stay in the caller's set. TakeWindowsToReplace
 * turns unknown ids into results and returns false. CommitOpenedWindow appends the window, stamps
 * it with the user and announces it, and OrderMoveEntries reorders moves by overlap.
 */
#include "wall/windows/WindowClose.h"

#include "core/messages/MessageCodes.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/WindowBuilders.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// MakeWindow with its style overridden.
WINDOW_PTR StyledWindow(int id, int style)
{
    WINDOW_PTR window = MakeWindow(id);
    window->style = style;
    return window;
}

// "<handle> <code>" per result, the code in hex.
std::vector<std::string> SelectionResultsText(const WND_STATUSTREE_LIST& results)
{
    // Codes are printed in hex, so "3013" below means 0x3013.
    std::vector<std::string> texts;
    for (const auto& result : results) {
        char code[16];
        std::snprintf(code, sizeof code, "%X", result->status.code);
        texts.push_back(std::to_string(result->handle) + " " + code);
    }
    return texts;
}

// Ids of the entries' windows, in order, joined by commas.
std::string EntryIds(const WORKING_SET_LIST& entries)
{
    std::string text;
    for (const auto& entry : entries)
        text += (text.empty() ? "" : ",") + std::to_string(entry->window->id);
    return text;
}

TEST(WindowSelectionTest, TakingByIdWithTheShownMaskRefusesHiddenAndLockedWindowsAndCopiesThemAsResultsShowThem)
{
    CWallWndMgr list;
    // Active but not shown: the mask refuses it as hidden, with code 3013, while window 2 is
    // refused as locked, with code 3000.
    WINDOW_PTR hidden = StyledWindow(1, WINDOW_STYLE_ACTIVE);
    hidden->type = WT_DSP;
    // Results show a processor window without its distributor hop.
    hidden->spathroad.push_back(MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.s", RT_SIGNAL, -1),
                                              MakeEndpoint("KOLM_PROCESSOR.P", RT_PROCESSOR, 1),
                                              {MakeTypedHop("KOLM_BHPROCDISTRIBUTOR.d", 0xF004, 1, 2)}));
    list.AddWindow(std::move(hidden));
    list.AddWindow(StyledWindow(2, WINDOW_STYLE_LOCKED | WINDOW_STYLE_SHOWN));
    list.AddWindow(StyledWindow(3, WINDOW_STYLE_SHOWN));
    list.AddWindow(StyledWindow(4, WINDOW_STYLE_NOT_SET));
    list.AddWindow(StyledWindow(5, WINDOW_STYLE_SHOWN));
    // Window 5 is not asked for, and 9 does not exist.
    std::set<int> ids{1, 2, 3, 4, 9};
    WORKING_SET_LIST entries;
    WND_STATUSTREE_LIST results;

    // Windows 3 and 4 pass the mask and leave the list, and the taken and refused ids are removed
    // from the set.
    list.ExtractWindowsById(ids, WINDOW_STYLE_LOCKED | WINDOW_STYLE_SHOWN, entries, results);

    EXPECT_EQ(EntryIds(entries), "3,4");
    EXPECT_THAT(ids, ElementsAre(9));
    EXPECT_THAT(SelectionResultsText(results), ElementsAre("1 3013", "2 3000"));
    ASSERT_TRUE(results.front()->window);
    EXPECT_EQ(results.front()->window->type, WT_DSP);
    ASSERT_EQ(results.front()->window->spathroad.size(), 1u);
    // The copy in the result has no routing, so the distributor hop is gone from it.
    EXPECT_THAT(results.front()->window->spathroad.front().routing, IsEmpty());
    EXPECT_EQ(IdsOf(list.Windows()), "1,2,5");
    // An entry owns its window and starts with a result of status 0 under its id.
    EXPECT_EQ(entries.front()->statusTree->handle, 3);
    EXPECT_EQ(entries.front()->statusTree->status, RESULT_STATUS(MODULE_SERVER, 0));
}

TEST(WindowSelectionTest, GroupsScenesAndDesktopModesSelectTheirWindows)
{
    // Odd ids are in group g1, windows 2 and 4 are in the scene, windows 3 and 4 are in desktop
    // mode 1, and only window 4 is locked.
    const struct {
        const char* name;
        std::function<void(CWallWndMgr&, WORKING_SET_LIST&, WND_STATUSTREE_LIST&)> take;
        const char* taken;
    } cases[] = {
        {"group", [](auto& list, auto& entries, auto& results) {
             list.ExtractWindowsByGroup({"g1"}, WINDOW_STYLE_LOCKED, entries, results);
         }, "1,3"},
        {"scene", [](auto& list, auto& entries, auto& results) {
             list.ExtractWindowsByScene({"KOLM_SCENE.a"}, WINDOW_STYLE_LOCKED, entries, results);
         }, "2"},
        {"desktop mode 1", [](auto& list, auto& entries, auto& results) {
             list.ExtractWindowsByDesktopMode(1, WINDOW_STYLE_LOCKED, entries, results);
         }, "3"},
        {"every desktop mode", [](auto& list, auto& entries, auto& results) {
             list.ExtractWindowsByDesktopMode(ALL_DESKTOP_MODES, WINDOW_STYLE_LOCKED, entries, results);
         }, "1,2,3"},
    };
    for (const auto& selection : cases) {
        CWallWndMgr list;
        for (int id : {1, 2, 3, 4}) {
            WINDOW_PTR window = MakeWindow(id);
            window->groupid = id % 2 ? "g1" : "g2";
            window->sceneid = id == 2 || id == 4 ? "KOLM_SCENE.a" : "";
            window->WallDesktopmode = id == 3 || id == 4 ? 1 : 0;
            window->style = id == 4 ? WINDOW_STYLE_LOCKED : WINDOW_STYLE_NOT_SET;
            list.AddWindow(std::move(window));
        }
        WORKING_SET_LIST entries;
        WND_STATUSTREE_LIST results;

        selection.take(list, entries, results);

        EXPECT_EQ(EntryIds(entries), selection.taken) << selection.name;
        // Window 4 is locked: selected, it stays with a refusal.
        const bool fourSelected = std::string(selection.name) != "group";
        EXPECT_EQ(results.size(), fourSelected ? 1u : 0u) << selection.name;
    }
}

TEST(WindowSelectionTest, ReplacingWithoutFiltersTakesEveryUnlockedWindowAndUnknownIdsAreReported)
{
    CWallWndMgr list;
    list.AddWindow(StyledWindow(1, WINDOW_STYLE_SHOWN));
    list.AddWindow(StyledWindow(2, WINDOW_STYLE_LOCKED));
    list.AddWindow(StyledWindow(3, WINDOW_STYLE_ACTIVE));
    WORKING_SET_LIST entries;
    WND_STATUSTREE_LIST results;
    std::set<int> none;

    // With no ids and no filters, the unlocked windows 1 and 3 are taken and the locked window 2
    // is refused, and the call still returns true.
    EXPECT_TRUE(TakeWindowsToReplace(entries, results, none, {}, {}, list));
    EXPECT_EQ(EntryIds(entries), "1,3");
    EXPECT_THAT(SelectionResultsText(results), ElementsAre("2 3000"));

    std::set<int> unknown{42};
    WORKING_SET_LIST more;
    results.clear();
    // An unknown id gives result 3001 and makes the call return false; the list holds only window
    // 2, since the first call took 1 and 3.
    EXPECT_FALSE(TakeWindowsToReplace(more, results, unknown, {}, {}, list));
    EXPECT_THAT(SelectionResultsText(results), ElementsAre("42 3001"));
    EXPECT_EQ(IdsOf(list.Windows()), "2");
}

TEST(WindowSelectionTest, AnOpenedWindowTakesItsOwnerJoinsTheEndOfTheListAndIsAnnounced)
{
    CapturingBridgeHooks hooks;
    for (const bool replace : {false, true}) {
        CWallWndMgr list;
        list.SetWallId("KOLM_VWALL.w1");
        list.AddWindow(MakeWindow(1));
        // The working set's replace flag decides whether the announcement is an open or a replace
        // message.
        auto workingSet = MakeWindowWorkingSet(MakeWindow(7, ""), replace);
        workingSet->replaceText = "instead of 3";
        INNER_ONLINE_USER_RESOURCE user(1);
        user.oid = "KOLM_CLIENT.op";
        user.priority = 9;
        VMSG_LIST messages;
        const size_t pushes = hooks.SendCount();

        // The window joins the end of the list with the user's oid as idtext and the user's
        // priority as level. One MODE_DATA push is sent and one message is queued.
        CommitOpenedWindow(*workingSet, &user, "KOLM_VWALL.w1", list, messages);

        EXPECT_EQ(IdsOf(list.Windows()), "1,7");
        EXPECT_EQ(list.Windows().back()->idtext, "KOLM_CLIENT.op");
        EXPECT_EQ(list.Windows().back()->level, 9);
        EXPECT_EQ(hooks.SendCount(), pushes + 1);
        EXPECT_EQ(hooks.LastTag(), "MODE_DATA");
        ASSERT_EQ(messages.size(), 1u);
        const auto& message = dynamic_cast<const MSG_OPEN_WND&>(*messages.front());
        EXPECT_EQ(message.code, replace ? MESSAGE_REPLACED_WINDOW : MESSAGE_OPEN_WINDOW);
        EXPECT_EQ(message.window->id, 7);
        if (replace) {
            EXPECT_EQ(dynamic_cast<const MSG_REPLACED_WND&>(message).replacetext, "instead of 3");
        }
    }
}

TEST(WindowSelectionTest, MovesWhoseNewPlaceOverlapsTheOldComeFirstTheLastOfThemFirst)
{
    MOVE_WORKING_SET_LIST moves;
    // A, C and E move far away; B and D move by a few pixels.
    for (const auto& [id, target] : {std::pair{1, WND_RECT{500, 500, 100, 100}}, {2, WND_RECT{10, 10, 100, 100}},
                                     {3, WND_RECT{700, 0, 100, 100}}, {4, WND_RECT{0, 20, 100, 100}},
                                     {5, WND_RECT{0, 900, 100, 100}}}) {
        // Each move gets a new result and window 1 to 5 with no third part; only the target
        // rectangle differs.
        auto move = std::make_unique<MOVE_ZOLT_WINDOW_SCOPED>(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>(),
                                                              MakeWindow(id), nullptr);
        move->newRect = target;
        moves.push_back(std::move(move));
    }

    OrderMoveEntries(moves);

    std::string order;
    for (const auto& move : moves)
        order += std::string(1, static_cast<char>('A' + move->window->id - 1));
    // D and B overlap their old places and lead, D first because it is later in the list; A, C and
    // E then follow in their original order.
    EXPECT_EQ(order, "DBACE");
}

} // namespace
