#include "cubesdk/SdkStartScope.h"
#include "cubesdk/adapter/CubeSDKDll.h"
#include "cubesdk/links/CubeSDKTavikClient.h"
#include "cubesdk/links/PortMap.h"
#include "cubesdk/links/SerialPortEntries.h"
#include "devices/controllers/DefaultController.h"
#include "devices/FakeControllerHost.h"
#include "devices/SeededMatrixScripts.h"
#include "devices/ports/Tavik.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Event.h"
#include "platform/SerialDevice.h"
#include "platform/SerialHandleTable.h"
#include "support/FakeClock.h"
#include "support/PtySerialPeer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

const std::string kLineWall = "KOLM_VWALL.1";
const std::string kPanelAddress = "Tavik://127.0.0.1/COM=5&SETTING=9600,N,8,1";
const std::string kMatrixAddress = "Tavik://0.0.0.0/COM=5&setting=9600,N,8,1";
constexpr int32_t kInnerKey = 3;
constexpr int32_t kInputKey = 0x81;
constexpr int kLineHandle = 0x5001;

std::shared_ptr<CUBE_RESOURCE> Panel(int column)
{
    auto panel = std::make_shared<CUBE_RESOURCE>();
    panel->oid = "KOLM.COM5_00x0" + std::to_string(column);
    panel->type = RT_UNIT;
    panel->model = "QK7140";
    panel->ctrlstring = kPanelAddress;
    panel->index = GRID_INDEX{column, 0};
    return panel;
}

void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// A matrix and a wall of two "QK7140" panels on one serial line, COM5, a pseudo-terminal: the real default
// controller running the seeded "EXTRON" script, and the real cube SDK behind its host adapter, whose panels show
// their input 1. The clock does not sleep.
class SharedSerialLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        host_.scripts = SeededScripts();
        host_.HookUp();
        ASSERT_FALSE(Sdk().Init().Failed());
        SaveWall();
        matrix_ = CreateDefaultController(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "EXTRON", kMatrixAddress));
        ASSERT_TRUE(matrix_);
    }

    static CCubeSDKDll& Sdk() { return CCubeSDKDll::GetInstance(); }

    // As Wall Setting's save does: the wall is built anew, its panels showing their input 1.
    static void SaveWall()
    {
        ASSERT_FALSE(Sdk().CreateWall(kLineWall, 1, 2, GRID_INDEX{255, 255}, {Panel(0), Panel(1)}).Failed());
        for (uint8_t column = 0; column < 2; ++column) {
            DEVICE_CMD_RESULT result;
            ASSERT_FALSE(Sdk().Table().SwitchInner(kLineWall, {0, column}, kLineHandle, kInnerKey, 1, result).Failed());
            ASSERT_FALSE(Sdk().Table().SwitchLoop(kLineWall, {0, column}, kInputKey, kInnerKey, result).Failed());
        }
    }

    // The matrix switches the input to its outputs 1 to count: the bytes the script makes for that.
    std::vector<uint8_t> SwitchMatrix(uint32_t input, uint32_t count)
    {
        SWITCH_PLAN plan{{input, {}}};
        std::string command;
        for (uint32_t output = 1; output <= count; ++output) {
            plan.begin()->second.push_back(output);
            command += std::to_string(input) + "*" + std::to_string(output) + "&\r";
        }
        EXPECT_EQ(matrix_->Switch(plan, 0, nullptr), CDefaultController::kOk);
        return {command.begin(), command.end()};
    }

    // A window on the panel: its position frame goes out.
    void PlacePanelWindow(int column)
    {
        int handle = kLineHandle;
        WND_RECT rect{1920 * column, 0, 1920, 1080};
        DEVICE_CMD_RESULT result;
        EXPECT_FALSE(
            Sdk().SetWndPosition(kLineWall, handle, rect, {{column, 0, kInputKey, 0}}, 33, 0, result).Failed());
    }

    PtySerialPeer peer_{5};
    TempDir folder_;
    SdkStartScope sdkScope_{folder_.Folder()};
    FakeClock clock_;
    FakeControllerHost host_;
    std::shared_ptr<CDeviceController> matrix_;
};

// Each position frame names its panel, the panel's input 1 (code 8) and one panel's width.
const std::vector<uint8_t> kLeftFrame{0xE0, 0x10, 0x07, 0x02, 0x11, 0, 0, 0, 0, 1, 2, 8, 1, 0, 0, 0};
const std::vector<uint8_t> kRightFrame{0xE0, 0x10, 0x07, 0x02, 0x11, 0, 1, 0, 1, 1, 2, 8, 1, 0, 0, 0};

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
            EXPECT_EQ(other->Switch(SWITCH_PLAN{{1, {1}}}, 0, nullptr), CDefaultController::kOk);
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

// The drain of the slow line lasts until the test lets it end, as a line at a low rate with bytes queued does; a
// pseudo-terminal's own drain returns at once.
std::atomic<int> slowLine{-1};
std::atomic<bool> slowDrainEnded{false};
CEvent slowDrainEntered{true, false};
CEvent slowDrainMayEnd{true, false};

bool SlowDrain(int descriptor)
{
    if (descriptor == slowLine.load()) {
        slowDrainEntered.Set();
        slowDrainMayEnd.Wait(5000);
        slowDrainEnded = true;
    }
    return tcdrain(descriptor) == 0;
}

TEST(TwoSerialLines, AMatrixLineThatDrainsSlowlyHoldsUpNoPanelFrameOnAnotherLine)
{
    PtySerialPeer matrixLine(7);
    PtySerialPeer panelLine(8);
    CTavik matrix;
    ASSERT_TRUE(matrix.Open("Tavik://0.0.0.0/COM=7&SETTING=9600,N,8,1"));
    slowLine = CSerialHandleTable::GetInstance().Descriptor(7).value_or(-1);
    const SerialDrain realDrain = SetSerialDrain(&SlowDrain);
    const std::vector<uint8_t> command{'1', '*', '1', '&', '\r'};
    std::thread switching([&] { EXPECT_TRUE(matrix.Send(command.data(), command.size())); });
    ASSERT_TRUE(slowDrainEntered.Wait(5000));

    EXPECT_EQ(qov2::WriteSerialPort(8, kLeftFrame, "9600,N,8,1"), RESULT_STATUS(MODULE_SERIAL, 0));
    EXPECT_FALSE(slowDrainEnded.load()) << "the panel frame waited for the matrix line's drain";
    EXPECT_TRUE(panelLine.WaitForFrames(1));

    slowDrainMayEnd.Set();
    switching.join();
    SetSerialDrain(realDrain);
    EXPECT_TRUE(matrixLine.WaitForBytes(command.size()));
    EXPECT_TRUE(qov2::CPortMap::GetInstance().GetPort(8).Close());
}

} // namespace
