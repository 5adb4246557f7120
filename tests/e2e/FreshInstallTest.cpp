#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "ModalDriver.h"
#include "OperatorSteps.h"
#include "OwnWorkFolder.h"
#include "ProgramRun.h"

#include "gui/shell/GuiSeams.h"
#include "gui/shell/KOLMView.h"
#include "gui/shell/KOLMWnd.h"
#include "gui/shell/MainFrame.h"
#include "model/WindowRecords.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathVistor.h"

#include "support/RawSqlite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using FRAMES = std::vector<std::vector<uint8_t>>;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWallRows = 2;
constexpr int kWallColumns = 2;
// A "QK7140" panel in wall units (its pixels).
constexpr int kPanelWidth = 1920;
constexpr int kPanelHeight = 1080;
const std::vector<std::string> kCubeIds{"KOLM.COM1_00x00", "KOLM.COM1_00x01", "KOLM.COM1_01x00", "KOLM.COM1_01x01"};

// The wall engine's record of a window on the wall; null when the wall holds none with the id.
std::shared_ptr<ZOLT_WINDOW> WallWindow(const std::string& wallId, int windowId)
{
    std::shared_ptr<ZOLT_WINDOW> found;
    WallOperations().LockWindows(wallId, [&](const WINDOW_REF_LIST& windows) {
        for (const INNER_ZOLT_WINDOW* window : windows) {
            if (window->id == windowId)
                found = std::make_shared<ZOLT_WINDOW>(*window);
        }
    });
    return found;
}

size_t WallWindowCount(const std::string& wallId)
{
    size_t count = 0;
    WallOperations().LockWindows(wallId, [&](const WINDOW_REF_LIST& windows) { count = windows.size(); });
    return count;
}

// How often each output that the roads lead through is in use, as the signal-path finder counts it.
std::vector<int> UseCountsAlong(const std::list<SPATH_ROAD>& roads)
{
    std::vector<int> counts;
    for (const SPATH_ROAD& road : roads) {
        for (const SPATH_ROUTING& hop : road.routing) {
            const std::shared_ptr<CSPathDevice> device = CSPathVistor::GetInstance().FindDevice(hop.oid);
            const std::shared_ptr<dynamic_outport_link> output = device ? device->GetOutportLink(hop.outport) : nullptr;
            counts.push_back(output ? output->useCount : -1);
        }
    }
    return counts;
}

bool SameRect(const WND_RECT& rect, int x, int y, int width, int height)
{
    return rect.left == x && rect.top == y && rect.width == width && rect.height == height;
}

// An administrator on a fresh installation: logs in, adds a group "Inputs" with an HDMI signal "HDMI" and sets
// up a 2 x 2 wall of "QK7140" panels on COM1, then works with a window of the signal on the wall.
class FreshInstallation {
public:
    FreshInstallation(CMainFrame& frame, CProgramRun& program) : frame_(frame), program_(program) {}

    void SetUp()
    {
        LogInAsAdmin(frame_, driver_, KORVANEL_DEFAULT_ADMIN_PASSWORD);
        AddSignalGroup(frame_, driver_, "Inputs");
        AddSignal(frame_, driver_, "Inputs", "HDMI", "HDMI");
        ConfigureWall(frame_, driver_, {"Hall", "QK7140", "2", "2", "COM1", ""});
        EXPECT_THAT(driver_.TakeUnexpected(), IsEmpty());
    }

    void ExpectTheWallOnTheCanvas()
    {
        const std::shared_ptr<WALL_RESOURCE>& wall = Canvas().Wall();
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->name, "Hall");
        EXPECT_EQ(wall->row, kWallRows);
        EXPECT_EQ(wall->column, kWallColumns);
        EXPECT_TRUE(Canvas().Grid().Valid());
        EXPECT_GT(Canvas().Grid().CellWidth(), 0);
        EXPECT_EQ(Canvas().Grid().Rect().size(), CubeCells(Canvas(), 0, 0, kWallRows, kWallColumns).size());
    }

    // Each panel as the wall dialog stores it: its five inputs, the HDMI input fed by the signal, its signal
    // channel 0 fed by the inputs and its window channel 128 fed by the signal channel.
    void ExpectEveryPanelsChannelsStored()
    {
        EXPECT_EQ(Column("SELECT OID FROM KOLM_UNIT ORDER BY OID"), kCubeIds);
        const std::vector<std::string> signal = Column("SELECT OID FROM KOLM_SIGNAL WHERE NAME = 'HDMI'");
        ASSERT_EQ(signal.size(), 1u);
        for (const std::string& cube : kCubeIds) {
            SCOPED_TRACE(cube);
            EXPECT_EQ(Column("SELECT DISTINCT CHANNEL FROM INCHANNELPORT WHERE OID = '" + cube + "' ORDER BY CHANNEL"),
                (std::vector<std::string>{"0", "1", "2", "3", "4"}));
            EXPECT_EQ(Column("SELECT HEADWATER_OID FROM INCHANNELPORT WHERE OID = '" + cube + "' AND CHANNEL = 1"),
                signal);
            const RAW_ROWS outputs =
                RawQuery(program_.DatabasePath(), "SELECT CHANNEL, AVAILABLEINPUT, CHANNEL_TYPE FROM OUTCHANNELPORT "
                                                  "WHERE OID = '" + cube + "'");
            EXPECT_THAT(outputs, Contains(ElementsAre("0", "0/1/2/3/4/", "Signal")));
            EXPECT_THAT(outputs, Contains(ElementsAre("128", "0/", "Window")));
        }
    }

    // Drops the signal on the cube: the window opens one cube in size, with no message, its road taken, and the
    // panel gets the window frame; answers the window's id.
    int DropOnCube(int row, int column)
    {
        const CLineWatch line(program_.Line(1));
        const size_t before = Canvas().Windows().size();
        DropSignal(frame_, "HDMI", CubeCentre(Canvas(), row, column));
        EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().size() == before + 1; }))
            << "no window opened on the canvas";
        EXPECT_THAT(driver_.TakeUnexpected(), IsEmpty());
        if (Canvas().Windows().size() != before + 1)
            return -1;
        const CKOLMWnd* window = Canvas().Windows().back();
        const int id = window->Record()->id;
        EXPECT_EQ(window->geometry(), CubeCells(Canvas(), row, column));
        ExpectOnTheWall(id, column * kPanelWidth, row * kPanelHeight, kPanelWidth, kPanelHeight);
        EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({row, column, 1, 1}, kWallRows, kWallColumns)});
        return id;
    }

    // The wall engine holds the window there, with roads whose every output is taken.
    void ExpectOnTheWall(int id, int x, int y, int width, int height)
    {
        const std::shared_ptr<ZOLT_WINDOW> window = WallWindow(WallId(), id);
        ASSERT_TRUE(window) << "the wall holds no window " << id;
        EXPECT_TRUE(SameRect(window->wndrect, x, y, width, height))
            << window->wndrect.left << "," << window->wndrect.top << " " << window->wndrect.width << "x"
            << window->wndrect.height;
        roads_ = window->spathroad;
        const std::vector<int> counts = UseCountsAlong(roads_);
        EXPECT_THAT(counts, testing::Not(IsEmpty())) << "the window has no road through a device";
        EXPECT_THAT(counts, testing::Each(testing::Ge(1)));
    }

    // The window goes to the cube's place through the walls' move, as a client's move request takes it: no
    // gesture of the canvas moves a window.
    void MoveToCube(int id, int row, int column)
    {
        const CLineWatch line(program_.Line(1));
        WND_MOVE_PARAM move;
        move.id = id;
        move.wndrect = {column * kPanelWidth, row * kPanelHeight, kPanelWidth, kPanelHeight};
        std::list<WND_MOVE_PARAM> moves{move};
        WND_STATUSTREE_LIST results;
        WallOperations().MoveWallWindows(results, WallId(), moves);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_LE(results.front()->status.code, 1u);
        EXPECT_TRUE(WaitUntil([&] {
            const CKOLMWnd* window = CanvasWindow(Canvas(), id);
            return window && window->geometry() == CubeCells(Canvas(), row, column);
        })) << "the canvas did not move the window";
        ExpectOnTheWall(id, move.wndrect.left, move.wndrect.top, kPanelWidth, kPanelHeight);
        EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({row, column, 1, 1}, kWallRows, kWallColumns)});
    }

    // "Close current window" from the context menu of the window at the cube: it goes from the canvas and the
    // wall, its road is free again, and the panels get nothing (the 08LCD panels have no close command).
    void CloseFromTheContextMenu(int id, int row, int column)
    {
        const CLineWatch line(program_.Line(1));
        const std::list<SPATH_ROAD> roads = roads_;
        ChooseCanvasCommand(frame_, driver_, CubeCentre(Canvas(), row, column), ID_CLOSE_CURRENT_WINDOW);
        EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().empty(); })) << "the window stayed on the canvas";
        EXPECT_FALSE(WallWindow(WallId(), id));
        EXPECT_EQ(WallWindowCount(WallId()), 0u);
        EXPECT_THAT(UseCountsAlong(roads), testing::Each(0));
        EXPECT_THAT(line.Frames(), IsEmpty());
        EXPECT_THAT(driver_.TakeUnexpected(), IsEmpty());
    }

    // A double click on a window of one cube shows it over every cube its frame touches: the cube's right and
    // bottom edges touch the next ones, so on a 2 x 2 wall it spans all four panels, in one frame.
    void ResizeOverTheWholeWall(int id)
    {
        const CLineWatch line(program_.Line(1));
        DoubleClickCanvas(frame_, CubeCentre(Canvas(), 0, 0));
        const QRect wholeWall = CubeCells(Canvas(), 0, 0, kWallRows, kWallColumns);
        EXPECT_TRUE(WaitUntil([&] {
            const CKOLMWnd* window = CanvasWindow(Canvas(), id);
            return window && window->geometry() == wholeWall;
        })) << "the canvas did not show the window over the wall";
        EXPECT_THAT(driver_.TakeUnexpected(), IsEmpty());
        ExpectOnTheWall(id, 0, 0, kWallColumns * kPanelWidth, kWallRows * kPanelHeight);
        EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({0, 0, kWallRows, kWallColumns}, kWallRows, kWallColumns)});
    }

    CKOLMView& Canvas() const { return frame_.Canvas(); }
    std::string WallId() const { return Canvas().Wall() ? Canvas().Wall()->oid : std::string(); }
    CMainFrame& Frame() const { return frame_; }

private:
    std::vector<std::string> Column(const std::string& sql) const { return RawColumn(program_.DatabasePath(), sql); }

    CMainFrame& frame_;
    CProgramRun& program_;
    CModalDriver driver_;
    std::list<SPATH_ROAD> roads_;
};

} // namespace

TEST(FreshInstall, ADroppedSignalOpensItsWindowOnThePanelsOfANewWallAndMovesClosesAndSpansTheWall)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1});
        const int exitCode = program.Run([&](CMainFrame& frame) {
            FreshInstallation installation(frame, program);
            installation.SetUp();
            if (testing::Test::HasFailure())
                return;
            installation.ExpectTheWallOnTheCanvas();
            installation.ExpectEveryPanelsChannelsStored();

            const int id = installation.DropOnCube(0, 0);
            EXPECT_TRUE(SaveScreenshotWhenAsked(frame));
            if (id < 0)
                return;
            installation.MoveToCube(id, 1, 1);
            installation.CloseFromTheContextMenu(id, 1, 1);

            const int reopened = installation.DropOnCube(0, 0);
            if (reopened >= 0)
                installation.ResizeOverTheWholeWall(reopened);
        });
        EXPECT_EQ(exitCode, 1);
    });
}
