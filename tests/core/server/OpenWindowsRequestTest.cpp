/*
 * Drives the dispatcher's window-open request end to end. Each test writes a list of walls and
 * their window parameters as XML, sends it through OpenWindowsRequest, and reads back the reply
 * and user-log objects. A fake walls object, installed for the fixture's lifetime, records which
 * opening path each wall took and returns scripted window results. The tests check how a wall's
 * kind picks its path and how window failures turn wall and request statuses into 1. They also
 * check what the reply XML looks like and that the snapshot is captured once per request.
 */
#include "core/server/ZOLTReqDispatcher.h"
#include "core/FakeRequestWalls.h"
#include "SnapshotSeam.h"
#include "model/forms/WindowXml.h"
#include "model/archive/XmlArchive.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds a status in the server module; Server(0) is the success status throughout these tests.
RESULT_STATUS Server(uint32_t code)
{
    return RESULT_STATUS(MODULE_SERVER, code);
}

// Builds one window parameter; the group defaults to empty, and the preview test passes its group
// names through here.
INNER_CREATE_WND_PARAM Param(int index, const std::string& group = {})
{
    INNER_CREATE_WND_PARAM param;
    param.index = index;
    param.groupid = group;
    return param;
}

// Holds the two objects the request fills in. The accessors cast them to the types the window-open
// request produces, and a reference dynamic_cast throws std::bad_cast if an object is of another
// type.
struct OPEN_RESULT {
    std::unique_ptr<CMD_RESULT> reply;
    std::unique_ptr<INNER_USERLOG> userLog;

    const WALL_OPRESULT_LIST& Walls() const
    {
        return dynamic_cast<const CMD_RESULT_DETAIL<WALL_OPRESULT_LIST>&>(*reply).detail;
    }
    const std::list<WALL_WND_STATUSTREE_RESULT>& Logged() const
    {
        return dynamic_cast<const USERLOG_WALL_RESULTS&>(*userLog).payload;
    }
    std::string Text() const
    {
        std::ostringstream text;
        reply->Serialize(text);
        return text.str();
    }
};

// Sends the walls through the window-open request of a dispatcher whose snapshot works, over the fake walls.
class OpenWindowsRequest : public testing::Test {
protected:
    // Writes the walls as record items of a request element, then passes the text together with
    // its UTF-16 length, the same pair the dispatcher's handlers receive.
    OPEN_RESULT Open(const std::list<WALL_WND_PARAM_LIST>& request)
    {
        CXmlArchive body("request");
        body.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, request), SaveWallWndParamList);
        const std::string text = body.ToString();
        OPEN_RESULT result;
        dispatcher.OpenWindowsRequest(login, text, Utf16Length(text), result.reply, result.userLog);
        return result;
    }

    // Members are built in declaration order. So the fake walls exist before they are installed,
    // and the temporary folder exists before the snapshot file inside it and before the dispatcher
    // that uses that snapshot.
    std::shared_ptr<CFakeRequestWalls> walls = std::make_shared<CFakeRequestWalls>();
    ScopedRequestWalls installed{walls};
    TempDir folder;
    CSnapshotSeam snapshot{folder.File("snapshot.xml"), {}};
    CZOLTReqDispatcher dispatcher{snapshot};
    ONLINE_USER_PTR login = std::make_shared<INNER_ONLINE_USER_RESOURCE>(7);
};

// Collects a wall's window statuses in reply order, so a test can compare them as one vector.
std::vector<RESULT_STATUS> WindowStatuses(const WALL_WND_OPRESULT<WND_OPRESULT_INDEX>& wall)
{
    std::vector<RESULT_STATUS> statuses;
    for (const WND_OPRESULT_INDEX& window : wall.window)
        statuses.push_back(window.status);
    return statuses;
}

} // namespace

TEST_F(OpenWindowsRequest, TheDvrWallDoesNothingSucceedsAndTheStateIsStillCaptured)
{
    const OPEN_RESULT result = Open({{"DVR_WALL_ID", {Param(1)}}});
    EXPECT_EQ(result.reply->status, Server(0));
    EXPECT_EQ(result.userLog->status, Server(0));
    ASSERT_EQ(result.Walls().size(), 1u);
    EXPECT_EQ(result.Walls().front().status, Server(0));
    EXPECT_TRUE(result.Walls().front().window.empty());
    // The DVR wall reaches none of the fake's opening paths, yet the snapshot is still taken and
    // written into the folder.
    EXPECT_TRUE(walls->calls.empty());
    EXPECT_EQ(walls->captures, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.File("snapshot.xml")));
}

TEST_F(OpenWindowsRequest, EachWallIsOpenedByItsKindAndAnyFailureMakesTheRequestPartial)
{
    // W1 has two scripted window results, one of them a failure from another module; W2 has none.
    walls->walls["W1"] = {Server(0), RESULT_STATUS(MODULE_CUBESDK, 0x1028)};
    walls->walls["W2"] = {};
    login->oid = "KOLM_CLIENT.op";
    const OPEN_RESULT result = Open({
        {"W1", {Param(0), Param(2)}},
        {"UNKNOWN", {Param(3)}},
        {"PREVIEW_ID", {Param(4), Param(5)}},
        {"", {Param(6)}},
        {"W2", {Param(7)}},
    });

    // Each kind takes its own path: ids other than the empty and preview ones go to the wall path,
    // the empty id goes to the matrix device, and the preview id makes no call while the fake has
    // no preview module.
    EXPECT_EQ(walls->calls, (std::vector<std::string>{"wall:W1", "wall:UNKNOWN", "matrix-device", "wall:W2"}));
    // The fake saw the caller's login oid, so the request passes the login through.
    EXPECT_EQ(walls->loginSeen, "KOLM_CLIENT.op");
    // One failed wall makes both the request and its user log report 1 rather than success.
    EXPECT_EQ(result.reply->status, Server(1));
    EXPECT_EQ(result.userLog->status, Server(1));
    std::vector<RESULT_STATUS> wallStatuses, loggedStatuses;
    for (const auto& wall : result.Walls())
        wallStatuses.push_back(wall.status);
    for (const auto& wall : result.Logged())
        loggedStatuses.push_back(wall.status);
    // A wall with a failed window reports 1, whatever its own status was.
    const std::vector<RESULT_STATUS> expected{Server(1), Server(0x2011), Server(1), Server(0), Server(0)};
    EXPECT_EQ(wallStatuses, expected);
    // The user log repeats the reply's wall statuses in the same order.
    EXPECT_EQ(loggedStatuses, expected);

    auto wall = result.Walls().begin();
    EXPECT_EQ(WindowStatuses(*wall++), (std::vector<RESULT_STATUS>{Server(0), RESULT_STATUS(MODULE_CUBESDK, 0x1028)}));
    EXPECT_TRUE(WindowStatuses(*wall++).empty());
    // Without a preview module, each preview window gets 0x1016 with no call to the fake.
    EXPECT_EQ(WindowStatuses(*wall++), (std::vector<RESULT_STATUS>{Server(0x1016), Server(0x1016)}));
    // Five walls but one snapshot: the capture happens once per request, not once per wall.
    EXPECT_EQ(walls->captures, 1);
}

TEST_F(OpenWindowsRequest, TheReplyListsEachWallWithItsWindows)
{
    walls->walls["W1"] = {Server(0), Server(0x3007)};
    const OPEN_RESULT result = Open({{"W1", {Param(0), Param(2)}}, {"W9", {}}});
    // The first window, with index 0, carries no index attribute, and W9, sent without windows,
    // still appears with an empty window element.
    EXPECT_EQ(result.Text(),
        "<response version=\"1\"><status>281479271677953</status><record>"
        "<item oid=\"W1\" status=\"281479271677953\"><window>"
        "<item handle=\"100\" status=\"281479271677952\"/>"
        "<item index=\"2\" handle=\"101\" status=\"281479271690247\"/>"
        "</window></item>"
        "<item oid=\"W9\" status=\"281479271686161\"><window/></item>"
        "</record></response>");
}

TEST_F(OpenWindowsRequest, WithoutInstalledWallsOnlyTheDvrWallIsKnown)
{
    // With no walls installed, the W1 and empty ids fail with the same status, and the preview
    // wall fails window by window as it does without a preview module.
    SetRequestWalls(nullptr);
    const OPEN_RESULT result = Open({{"W1", {Param(1)}}, {"", {Param(2)}}, {"PREVIEW_ID", {Param(3)}}, {"DVR_WALL_ID", {}}});
    std::vector<RESULT_STATUS> statuses;
    for (const auto& wall : result.Walls())
        statuses.push_back(wall.status);
    EXPECT_EQ(WindowStatuses(*std::next(result.Walls().begin(), 2)), std::vector<RESULT_STATUS>{Server(0x1016)});
    EXPECT_EQ(statuses, (std::vector<RESULT_STATUS>{Server(0x2011), Server(0x2011), Server(1), Server(0)}));
}

TEST_F(OpenWindowsRequest, ThePreviewWallRunsItsStepsUnderItsLocksAndLeftWindowsAreNotPlaced)
{
    // Each case names its windows' groups, the status the preview apply step returns, and the wall
    // and window statuses expected back.
    struct CASE {
        std::vector<std::string> groups;
        RESULT_STATUS apply;
        RESULT_STATUS wall;
        std::vector<RESULT_STATUS> windows;
    };
    const RESULT_STATUS noSource(MODULE_SPATH, 0x1004);
    // A window grouped as left or bad fails on its own and makes the wall report 1; a failing
    // apply step becomes the wall's status even though its window succeeded.
    const CASE cases[] = {
        {{"reuse", "build", "replace"}, Server(0), Server(0), {Server(0), Server(0), Server(0)}},
        {{"reuse", "left"}, Server(0), Server(1), {Server(0x3007), Server(0)}},
        {{"bad", "build"}, Server(0), Server(1), {noSource, Server(0)}},
        {{"reuse"}, Server(0x1003), Server(0x1003), {Server(0)}},
    };
    walls->previewModule = true;
    for (const CASE& c : cases) {
        // The fake keeps its calls across requests, so each case starts from an empty record.
        walls->calls.clear();
        walls->previewApplyStatus = c.apply;
        std::list<INNER_CREATE_WND_PARAM> params;
        for (const std::string& group : c.groups)
            params.push_back(Param(0, group));
        const OPEN_RESULT result = Open({{"PREVIEW_ID", params}});

        // Every case, whatever its groups or apply status, runs the same steps between lock and
        // unlock.
        EXPECT_EQ(walls->calls, (std::vector<std::string>{"lock", "reuse", "build", "replace", "apply", "unlock"}));
        const auto& wall = result.Walls().front();
        // The last group name labels the failing case.
        EXPECT_EQ(wall.status, c.wall) << c.groups.back();
        EXPECT_EQ(WindowStatuses(wall), c.windows) << c.groups.back();
    }
}
