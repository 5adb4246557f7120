#include "SharedSerialLine.h"

#include "support/PluggableSerialPort.h"
#include "support/TestSerialPorts.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class User { None, Matrix, Panels };

struct REPLUG_CASE {
    const char* name;
    // Who writes while the adapter is out: that write has no device to reach.
    User writesWhileOut;
    // Who writes first once the adapter is back.
    User firstBack;
};

void PrintTo(const REPLUG_CASE& replug, std::ostream* out)
{
    *out << replug.name;
}

// COM5 is a USB adapter that the matrix and the panels share, reached through its link; it is pulled out and
// plugged in again.
class SharedSerialLineReplugged : public SharedSerialLineTest, public testing::WithParamInterface<REPLUG_CASE> {
protected:
    PluggableSerialPort adapter_;
    // Hides the pseudo-terminal of the fixture: the wall and the matrix open the adapter's link.
    ScopedSerialPortMapping mapping_{5, adapter_.Path()};
};

// Whichever user writes first after the adapter came back, the next frame of each reaches the new device, and the
// line holds the new device once, with the line's settings. A frame written while the adapter is out is lost, as
// there is no device to take it; the line is then broken for both users, and the next write of either opens the
// device again.
TEST_P(SharedSerialLineReplugged, TheNextFrameOfEachUserReachesTheNewDevice)
{
    std::vector<uint8_t> before = SwitchMatrix(1, 2);
    PlacePanelWindow(0);
    Append(before, kLeftFrame);
    ASSERT_TRUE(adapter_.Device().WaitForBytes(before.size()));
    EXPECT_EQ(adapter_.Device().ReceivedUpToNow(), before);

    adapter_.PullOut();
    if (GetParam().writesWhileOut == User::Matrix) {
        SwitchMatrix(3, 1);
    } else if (GetParam().writesWhileOut == User::Panels) {
        EXPECT_TRUE(PlacePanelWindowAnyway(0).Failed());
    }
    adapter_.PlugIn();

    std::vector<uint8_t> after;
    const auto matrixWrites = [&] { Append(after, SwitchMatrix(2, 1)); };
    const auto panelsWrite = [&] {
        PlacePanelWindow(1);
        Append(after, kRightFrame);
    };
    if (GetParam().firstBack == User::Matrix) {
        matrixWrites();
        panelsWrite();
    } else {
        panelsWrite();
        matrixWrites();
    }
    EXPECT_TRUE(adapter_.Device().WaitForBytes(after.size()));
    EXPECT_EQ(adapter_.Device().ReceivedUpToNow(), after);
    EXPECT_EQ(adapter_.Device().DeviceDescriptors(), 1);
    EXPECT_EQ(adapter_.Device().SlaveBaudRate(), 9600u) << "the new device did not get the line's settings";
}

INSTANTIATE_TEST_SUITE_P(Adapter, SharedSerialLineReplugged,
    testing::Values(REPLUG_CASE{"BackBeforeAnyWriteMatrixFirst", User::None, User::Matrix},
        REPLUG_CASE{"BackBeforeAnyWritePanelsFirst", User::None, User::Panels},
        REPLUG_CASE{"MatrixWroteWhileOutMatrixFirst", User::Matrix, User::Matrix},
        REPLUG_CASE{"MatrixWroteWhileOutPanelsFirst", User::Matrix, User::Panels},
        REPLUG_CASE{"PanelsWroteWhileOutMatrixFirst", User::Panels, User::Matrix},
        REPLUG_CASE{"PanelsWroteWhileOutPanelsFirst", User::Panels, User::Panels}),
    [](const testing::TestParamInfo<REPLUG_CASE>& info) { return std::string(info.param.name); });

} // namespace
