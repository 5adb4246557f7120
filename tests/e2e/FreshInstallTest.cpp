#include "DialogControls.h"
#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "OperatorSteps.h"
#include "OwnWorkFolder.h"
#include "ProgramRun.h"
#include "WallSession.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/records/WindowRecords.h"
#include "platform/IniFile.h"
#include "platform/WorkPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using FRAMES = std::vector<std::vector<uint8_t>>;
using testing::Contains;
using testing::IsEmpty;

constexpr int kWallRows = 2;
constexpr int kWallColumns = 2;
const std::vector<std::string> kCubeIds{"KOLM.COM1_00x00", "KOLM.COM1_00x01", "KOLM.COM1_01x00", "KOLM.COM1_01x01"};

// An administrator on a fresh installation: logs in, adds a group "Inputs" with an HDMI signal "HDMI" and sets
// up a 2 x 2 wall of "QK7140" panels on COM1, then works with a window of the signal on the wall.
class FreshInstallation : public CWallSession {
public:
    using CWallSession::CWallSession;

    void SetUp()
    {
        LogInAndAddSignals({{"HDMI", "HDMI"}});
        ConfigureWall(Frame(), Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
        ExpectNothingUnexpected();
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
            const std::vector<std::string> outputs = Column("SELECT CHANNEL || ' ' || AVAILABLEINPUT || ' ' || "
                                                            "CHANNEL_TYPE FROM OUTCHANNELPORT WHERE OID = '" + cube + "'");
            EXPECT_THAT(outputs, Contains("0 0/1/2/3/4/ Signal"));
            EXPECT_THAT(outputs, Contains("128 0/ Window"));
        }
    }

    // Drops the signal on the cube: the window opens one cube in size, with no message, its road taken, and the
    // panel gets the window frame; answers the window's id.
    int DropOnCube(int row, int column)
    {
        const CLineWatch line(Line(1));
        const int id = CWallSession::DropOnCube("HDMI", row, column);
        if (id < 0)
            return id;
        roads_ = ExpectOnTheWall(id, row, column);
        EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({row, column, 1, 1}, kWallRows, kWallColumns)});
        return id;
    }

    // The window goes to the cube's place through the walls' move, as a client's move request takes it; the
    // pointer's drags are the gesture tests'.
    void MoveToCube(int id, int row, int column)
    {
        const CLineWatch line(Line(1));
        WND_MOVE_PARAM move;
        move.id = id;
        move.wndrect = {column * kPanelWidth, row * kPanelHeight, kPanelWidth, kPanelHeight};
        std::list<WND_MOVE_PARAM> moves{move};
        WND_STATUSTREE_LIST results;
        WallOperations().MoveWallWindows(results, WallId(), moves);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_LE(results.front()->status.code, 1u);
        roads_ = ExpectOnTheWall(id, row, column);
        EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({row, column, 1, 1}, kWallRows, kWallColumns)});
    }

    // "Close current window" from the context menu of the window at the cube: it goes from the canvas and the
    // wall, its road is free again, and the panels get nothing (the 08LCD panels have no close command).
    void CloseFromTheContextMenu(int id, int row, int column)
    {
        const CLineWatch line(Line(1));
        ChooseCanvasCommand(Frame(), Driver(), CubeCentre(Canvas(), row, column), ID_CLOSE_CURRENT_WINDOW);
        EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().empty(); })) << "the window stayed on the canvas";
        EXPECT_FALSE(WallWindow(WallId(), id));
        EXPECT_EQ(WallWindowCount(WallId()), 0u);
        EXPECT_THAT(UseCountsAlong(roads_), testing::Each(0));
        EXPECT_THAT(line.Frames(), IsEmpty());
        ExpectNothingUnexpected();
    }

    // A double click on a window of one cube shows it over every cube its frame touches, which is its own panel:
    // the wall is asked to move it there and sends the panel its window again; a second double click gives it its
    // own rectangle back, the same one.
    void SpanOverItsOwnPanel(int id)
    {
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            const CLineWatch line(Line(1));
            DoubleClickCanvas(Frame(), CubeCentre(Canvas(), 0, 0));
            EXPECT_TRUE(WaitUntil([&] { return line.Frames().size() == 1; })) << "the wall sent the panel nothing";
            const CKOLMWnd* window = CanvasWindow(Canvas(), id);
            ASSERT_TRUE(window);
            EXPECT_EQ(window->savedRect.isEmpty(), click == 2);
            EXPECT_EQ(window->geometry(), CubeCells(Canvas(), 0, 0, 1, 1));
            ExpectNothingUnexpected();
            ExpectOnTheWall(id, 0, 0);
            EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({0, 0, 1, 1}, kWallRows, kWallColumns)});
        }
    }

private:
    std::list<SPATH_ROAD> roads_;
};

} // namespace

TEST(FreshInstall, ADroppedSignalOpensItsWindowOnThePanelsOfANewWallAndMovesClosesAndSpansIt)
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
                installation.SpanOverItsOwnPanel(reopened);
        });
        EXPECT_EQ(exitCode, 1);
    });
}

// The signal origin stored in Config.INI (here 9) reaches the panels as the canvas binds the wall that Wall Setting
// made, so the first window frame of a fresh installation carries it.
TEST(FreshInstall, TheFirstWindowFrameCarriesTheStoredSignalOrigin)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1});
        ASSERT_TRUE(WritePrivateProfileString("LOOP", "Origin", "9", WorkPathOf(ExecutablePath()) + "Config.INI"));
        program.Run([&](CMainFrame& frame) {
            FreshInstallation installation(frame, program);
            installation.SetUp();
            if (testing::Test::HasFailure())
                return;
            const CLineWatch line(program.Line(1));
            const int id = installation.CWallSession::DropOnCube("HDMI", 1, 0);
            EXPECT_GE(id, 0);
            EXPECT_EQ(line.Frames(), FRAMES{LcdWindowFrame({1, 0, 1, 1}, kWallRows, kWallColumns, 9)});
        });
    });
}
