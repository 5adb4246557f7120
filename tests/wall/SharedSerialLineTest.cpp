#include "SharedSerialLine.h"

#include "cubesdk/links/CubeSDKTavikClient.h"
#include "cubesdk/links/PortMap.h"
#include "cubesdk/links/SerialPortEntries.h"
#include "devices/ports/Tavik.h"
#include "platform/Event.h"
#include "platform/SerialHandleTable.h"
#include "platform/SerialOutput.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// While the far end does not read, more backs up than it takes in: nothing that one sender queued is lost to the
// other's writes, and each sender's bytes arrive in the order it sent them.
TEST_F(SharedSerialLineTest, EveryByteOfTheMatrixAndThePanelsReachesTheLineInOrder)
{
    peer_.StopReading();
    std::vector<uint8_t> expected;
    for (uint32_t round = 1; round <= 8; ++round) {
        Append(expected, SwitchMatrix(round, 100));
        PlacePanelWindow(static_cast<int>(round % 2));
        Append(expected, round % 2 ? kRightFrame : kLeftFrame);
    }
    ASSERT_GT(expected.size(), 4096u);
    peer_.ResumeReading();
    EXPECT_TRUE(peer_.WaitForBytes(expected.size()));
    EXPECT_EQ(peer_.Received(), expected);
}

// A reply that waits on the line for the panels' link is still there after the matrix wrote, and the other way
// round; once the matrix lets go of the line, the panels' write clears what nobody else may wait for.
TEST_F(SharedSerialLineTest, AReplyWaitingForOneUserSurvivesTheOthersWrite)
{
    CCubeSDKTavikClient link;
    const std::vector<uint8_t> reply{0xAB, 0x89, 0x01, 0x02};
    const struct {
        const char* writer;
        std::function<void()> write;
    } writers[] = {
        {"matrix", [&] { SwitchMatrix(1, 2); }},
        {"panels", [&] { PlacePanelWindow(0); }},
    };
    for (const auto& each : writers) {
        SCOPED_TRACE(each.writer);
        peer_.Write(reply);
        ASSERT_TRUE(peer_.WaitUntilDeviceHasInput());
        each.write();
        std::vector<uint8_t> read(reply.size());
        EXPECT_EQ(link.Receive(5, read, "", 2000), RESULT_STATUS(MODULE_CUBE_TRANSPORT, 0));
        EXPECT_EQ(read, reply);
    }

    matrix_.reset();
    peer_.Write(reply);
    ASSERT_TRUE(peer_.WaitUntilDeviceHasInput());
    PlacePanelWindow(1);
    EXPECT_FALSE(peer_.WaitUntilDeviceHasInput(0ms));
}

// What opens after the matrix let go of COM5, and a probe of what reached it since.
struct OPENED_NEXT {
    const char* name;
    std::function<std::function<std::vector<uint8_t>()>(const TempDir& folder)> open;
    std::vector<uint8_t> expected;
};

void PrintTo(const OPENED_NEXT& next, std::ostream* out)
{
    *out << next.name;
}

const OPENED_NEXT kOpenedNext[] = {
    {"AnotherMatrixOnItsOwnLine",
        [](const TempDir&) -> std::function<std::vector<uint8_t>()> {
            auto line = std::make_shared<PtySerialPeer>(6);
            std::shared_ptr<CDeviceController> other = CreateDefaultController(
                DeviceRecord(RT_MATRIX, "KOLM_MATRIX.2", "EXTRON", "Tavik://0.0.0.0/COM=6&setting=9600,N,8,1"));
            EXPECT_EQ(other->Switch(SWITCH_PLAN{{1, {1}}}, 0, nullptr, nullptr), CDefaultController::kOk);
            return [line, other] { return line->ReceivedUpToNow(); };
        },
        {'1', '*', '1', '&', '\r'}},
    {"AFile",
        [](const TempDir& folder) -> std::function<std::vector<uint8_t>()> {
            const std::string path = folder.File("opened-after.bin");
            const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            EXPECT_GE(file, 0);
            return [path, file] {
                close(file);
                const std::string bytes = ReadFileBytes(path);
                return std::vector<uint8_t>(bytes.begin(), bytes.end());
            };
        },
        {}},
};

class SharedSerialLineResaved : public SharedSerialLineTest, public testing::WithParamInterface<OPENED_NEXT> {};

// Saving the wall gives back the SDK's use of the line while the matrix still holds it, and the wall built anew
// takes a use of its own: once the matrix lets go, the line stays open for the panels, and what opens next gets a
// descriptor of its own that no panel frame reaches.
TEST_P(SharedSerialLineResaved, PanelFramesStillGoToThePanelsLineAfterTheMatrixLetGo)
{
    const std::vector<uint8_t> matrixBytes = SwitchMatrix(1, 2);
    SaveWall();
    matrix_.reset();
    const auto reachedNext = GetParam().open(folder_);

    PlacePanelWindow(0);
    std::vector<uint8_t> expected = matrixBytes;
    Append(expected, kLeftFrame);
    EXPECT_TRUE(peer_.WaitForBytes(expected.size()));
    EXPECT_EQ(peer_.ReceivedUpToNow(), expected);
    EXPECT_EQ(reachedNext(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(OpenedNext, SharedSerialLineResaved, testing::ValuesIn(kOpenedNext),
    [](const testing::TestParamInfo<OPENED_NEXT>& info) { return std::string(info.param.name); });

// The output queue of the slow line empties only when the test lets it, as a line at a low rate with bytes queued
// does; a pseudo-terminal's queue always looks empty.
std::atomic<int> slowLine{-1};
std::atomic<bool> slowDrainEnded{false};
CEvent slowDrainEntered{true, false};
CEvent slowDrainMayEnd{true, false};

long SlowQueue(int descriptor)
{
    if (descriptor == slowLine.load()) {
        slowDrainEntered.Set();
        slowDrainMayEnd.Wait(5000);
        slowDrainEnded = true;
    }
    return 0;
}

TEST(TwoSerialLines, AMatrixLineThatDrainsSlowlyHoldsUpNoPanelFrameOnAnotherLine)
{
    PtySerialPeer matrixLine(7);
    PtySerialPeer panelLine(8);
    CTavik matrix;
    ASSERT_TRUE(matrix.Open("Tavik://0.0.0.0/COM=7&SETTING=9600,N,8,1"));
    slowLine = CSerialHandleTable::GetInstance().Descriptor(7).value_or(-1);
    const SerialOutputQueue realQueue = SetSerialOutputQueue(&SlowQueue);
    const std::vector<uint8_t> command{'1', '*', '1', '&', '\r'};
    std::thread switching([&] { EXPECT_TRUE(matrix.Send(command.data(), command.size())); });
    ASSERT_TRUE(slowDrainEntered.Wait(5000));

    EXPECT_EQ(qov2::WriteSerialPort(8, kLeftFrame, "9600,N,8,1"), RESULT_STATUS(MODULE_SERIAL, 0));
    EXPECT_FALSE(slowDrainEnded.load()) << "the panel frame waited for the matrix line's drain";
    EXPECT_TRUE(panelLine.WaitForFrames(1));

    slowDrainMayEnd.Set();
    switching.join();
    SetSerialOutputQueue(realQueue);
    EXPECT_TRUE(matrixLine.WaitForBytes(command.size()));
    EXPECT_TRUE(qov2::CPortMap::GetInstance().GetPort(8).Close());
}

} // namespace
