/*
 * Checks window records and window creation parameters. An INNER_ZOLT_WINDOW copy shares its
 * counter, owns its lock and rebuilds its road views to point into its own roads.
 * INNER_CREATE_WND_PARAM has a full copy and a request-only copy. AppendWindowStatusTree appends
 * one status entry built from a parameter. FilledParam gives every field a non-default value, so
 * each copy rule can be seen field by field.
 */
#include "model/records/CreateWndParam.h"
#include "model/records/WindowRecords.h"
#include "model/records/WndOpResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

// Every value differs from its default, so a field left at its default by a copy is visible, and
// spathroad holds one road with one routing hop.
INNER_CREATE_WND_PARAM FilledParam()
{
    INNER_CREATE_WND_PARAM param;
    param.index = 3;
    param.type = 2;
    param.wndrect = {10, 20, 640, 480};
    param.style = 0x21;
    param.groupid = "group";
    SPATH_ROAD road;
    road.src.oid = "KOLM_SIGNAL.1";
    road.src.type = 3;
    road.routing.push_back({"KOLM_MATRIX.1", 0x1001, 1, 7, 2, 7, "M"});
    param.spathroad.push_back(road);
    param.WallDesktopmode = 5;
    param.enable_mark = true;
    param.scope = 9;
    param.paramfile = "file";
    param.caption = "caption";
    param.wndid = 12;
    param.devname = "device";
    param.devkeys = {"key"};
    param.devchannels = {{"KOLM_UNIT.1", 1}};
    // One status entry, so statuses is non-empty in the copies that keep it.
    param.statuses = {RESULT_STATUS(MODULE_SPATH, 4)};
    param.extratext = "extra";
    return param;
}

} // namespace

TEST(WindowRecords, ConstructorsSetTheDocumentedDefaults)
{
    const ZOLT_WINDOW window;
    EXPECT_EQ(window.id, -1);
    // style is compared as unsigned because its default has the top bit set, 0x80000000.
    EXPECT_EQ(static_cast<unsigned>(window.style), 0x80000000u);
    EXPECT_EQ(window.rowscreen, 1);
    EXPECT_EQ(window.columnscreen, 1);
    EXPECT_EQ(window.wndrect, WND_RECT{});

    const MODE_WINDOW modeWindow;
    EXPECT_EQ(modeWindow.z_order, 0);
    EXPECT_EQ(modeWindow.loop, 0);
    EXPECT_EQ(modeWindow.cube, 0);

    const INNER_ZOLT_WINDOW inner;
    EXPECT_TRUE(inner.flagA);
    EXPECT_TRUE(inner.flagB);
    EXPECT_FALSE(inner.enable_mark);
    EXPECT_EQ(inner.devhandle, -1);
    // ASSERT stops the test before the next line dereferences the counter if it was not allocated.
    ASSERT_NE(inner.counter, nullptr);
    EXPECT_EQ(*inner.counter, 0);

    const CREATE_WND_PARAM param;
    EXPECT_EQ(static_cast<unsigned>(param.style), 0x80000000u);
    EXPECT_EQ(param.index, 0);
    EXPECT_TRUE(param.spathroad.empty());
    EXPECT_FALSE(param.enable_mark);

    const INNER_CREATE_WND_PARAM inner_param;
    EXPECT_EQ(inner_param.wndid, -1);
    EXPECT_TRUE(inner_param.statuses.empty());

    const WND_OPRESULT_WINDOW_STATUSTREE result;
    // An unset status holds all 64 bits set.
    EXPECT_EQ(result.status.Value(), ~0ULL);
    EXPECT_EQ(result.handle, -1);
    EXPECT_EQ(result.index, 0);
    EXPECT_TRUE(result.statustree.empty());
    EXPECT_EQ(result.window, nullptr);
}

TEST(WindowRecords, ACopiedEngineWindowSharesTheCounterButNotTheLock)
{
    INNER_ZOLT_WINDOW window;
    window.names = {"display-1"};
    window.spathroad.emplace_back().dest.oid = "KOLM_UNIT.1";
    *window.counter = 2;

    // The copy is made while this thread holds the source's lock, so the copy must not try to take
    // that lock itself.
    std::lock_guard held(window.lock);
    INNER_ZOLT_WINDOW copy = window;
    EXPECT_EQ(copy.counter, window.counter);
    // The increment through the copy shows through the original, taking it from 2 to 3, because
    // both point at one counter.
    ++*copy.counter;
    EXPECT_EQ(*window.counter, 3);
    EXPECT_EQ(copy.names, window.names);
    EXPECT_EQ(copy.spathroad, window.spathroad);
    EXPECT_TRUE(copy.lock.try_lock()) << "the copy's lock is its own";
    copy.lock.unlock();
}

TEST(WindowRecords, ACopiedEngineWindowsRoutingLooksIntoItsOwnRoads)
{
    auto window = std::make_unique<INNER_ZOLT_WINDOW>();
    // Two roads, each with two routing hops, and only the last hop's oid is set, to P1 and then
    // P2.
    for (const char* device : {"P1", "P2"}) {
        SPATH_ROAD& road = window->spathroad.emplace_back();
        road.routing.resize(2);
        road.routing.back().oid = device;
    }
    const SPATH_ROAD& second = window->spathroad.back();
    // The view is built only after both roads are added, since a later emplace_back could move the
    // roads and leave the pointers dangling. It points at the second road's src, dest and last
    // hop.
    window->entries.push_back({&second.src, &second.dest, {&second.routing.back()}});
    // A view that looks into no road of the window is left out of a copy.
    const SPATH_ROAD elsewhere;
    window->entries.push_back({&elsewhere.src, nullptr, {}});

    // Both copy construction and copy assignment are checked, and the source is destroyed first,
    // so a view still pointing into it could not pass the checks below.
    INNER_ZOLT_WINDOW copy = *window;
    INNER_ZOLT_WINDOW assigned;
    assigned = *window;
    window.reset();
    for (const INNER_ZOLT_WINDOW* made : {&copy, &assigned}) {
        ASSERT_EQ(made->entries.size(), 1u);
        const SPATH_ROAD_VIEW& view = made->entries.front();
        // The view must now point at the same members of the copy's own last road, the one whose
        // hop is P2.
        EXPECT_EQ(view.src, &made->spathroad.back().src);
        EXPECT_EQ(view.dest, &made->spathroad.back().dest);
        ASSERT_EQ(view.routing.size(), 1u);
        EXPECT_EQ(view.routing.front()->oid, "P2");
    }
}

TEST(WindowRecords, FullCopyOfACreationParameterTakesEveryField)
{
    const INNER_CREATE_WND_PARAM source = FilledParam();
    const INNER_CREATE_WND_PARAM copy = source;
    // The full copy also keeps the fields outside the request part, such as desktop mode,
    // enable_mark, device keys, channels, statuses and extra text.
    EXPECT_EQ(copy.WallDesktopmode, 5u);
    EXPECT_TRUE(copy.enable_mark);
    EXPECT_EQ(copy.devkeys, source.devkeys);
    EXPECT_EQ(copy.devchannels, source.devchannels);
    EXPECT_EQ(copy.statuses, source.statuses);
    EXPECT_EQ(copy.extratext, "extra");
}

TEST(WindowRecords, RequestPartCopyTakesOnlyTheRequestFields)
{
    const INNER_CREATE_WND_PARAM source = FilledParam();
    // The REQUEST_PART_ONLY tag selects the constructor that copies only the request fields; the
    // others keep their defaults, as the second group of checks shows.
    const INNER_CREATE_WND_PARAM copy(source, REQUEST_PART_ONLY{});

    EXPECT_EQ(copy.index, 3);
    EXPECT_EQ(copy.type, 2);
    EXPECT_EQ(copy.wndrect, source.wndrect);
    EXPECT_EQ(copy.style, 0x21);
    EXPECT_EQ(copy.groupid, "group");
    EXPECT_EQ(copy.spathroad, source.spathroad);
    EXPECT_EQ(copy.paramfile, "file");
    EXPECT_EQ(copy.caption, "caption");
    EXPECT_EQ(copy.wndid, 12);
    EXPECT_EQ(copy.devname, "device");
    EXPECT_EQ(copy.scope, 9);

    EXPECT_EQ(copy.WallDesktopmode, 0u);
    EXPECT_FALSE(copy.enable_mark);
    EXPECT_TRUE(copy.devkeys.empty());
    EXPECT_TRUE(copy.devchannels.empty());
    EXPECT_TRUE(copy.statuses.empty());
    EXPECT_TRUE(copy.extratext.empty());
}

TEST(AppendWindowStatusTree, TheLastFailedStepWinsOverTheGivenStatus)
{
    INNER_CREATE_WND_PARAM param = FilledParam();
    // Two statuses, of which the last, MODULE_SERVER 0x3007, is expected to replace the given
    // MODULE_SERVER 0 in the entry.
    param.statuses = {RESULT_STATUS(MODULE_SPATH, 1), RESULT_STATUS(MODULE_SERVER, 0x3007)};
    WND_STATUSTREE_LIST results;
    // An entry already in the list shows that the call appends rather than replaces.
    results.push_back(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());

    AppendWindowStatusTree(param, RESULT_STATUS(MODULE_SERVER, 0), results);

    ASSERT_EQ(results.size(), 2u);
    const WND_OPRESULT_WINDOW_STATUSTREE& entry = *results.back();
    EXPECT_EQ(entry.status, RESULT_STATUS(MODULE_SERVER, 0x3007));
    // handle comes from wndid 12 and index from index 3.
    EXPECT_EQ(entry.handle, 12);
    EXPECT_EQ(entry.index, 3);
    EXPECT_TRUE(entry.statustree.empty());
    ASSERT_NE(entry.window, nullptr);
    EXPECT_EQ(entry.window->type, 2);
    EXPECT_EQ(entry.window->groupid, "group");
    EXPECT_EQ(entry.window->paramfile, "file");
    EXPECT_EQ(entry.window->wndrect, param.wndrect);
    EXPECT_EQ(entry.window->spathroad, param.spathroad);
    EXPECT_EQ(entry.window->WallDesktopmode, 0u) << "the desktop mode is not taken over";

    // Clearing the source after the call shows that the entry's window holds its own copy of the
    // roads.
    param.spathroad.clear();
    EXPECT_EQ(entry.window->spathroad.size(), 1u) << "the roads are copied";
}

TEST(AppendWindowStatusTree, WithoutFailedStepsTheGivenStatusIsReported)
{
    INNER_CREATE_WND_PARAM param = FilledParam();
    // With statuses cleared, the given success status is the one reported.
    param.statuses.clear();
    WND_STATUSTREE_LIST results;

    AppendWindowStatusTree(param, RESULT_STATUS(MODULE_SERVER, 0), results);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.front()->status.Succeeded());
    EXPECT_EQ(results.front()->status.module, MODULE_SERVER);
    EXPECT_EQ(results.front()->handle, 12);
}
