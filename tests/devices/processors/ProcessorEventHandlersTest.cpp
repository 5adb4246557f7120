/*
 * Checks the processor event map row by row. Each ROW_CASE pairs a code with the journal expected
 * for device "P1" in two situations: after an event message of any kind, and after a message of
 * another class. The parameterized tests dispatch both messages and compare the journal in order.
 * The remaining tests pin down which codes the map holds, how warnings are reported, the filtering
 * by event kind, devices that no wall holds, and the case with no walls installed.
 */
#include "devices/processors/ProcessorEventFixture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using LINES = std::vector<std::string>;

// Concatenates the parts in the given order, so the expected journals read in the order the
// handler acts.
LINES Joined(std::initializer_list<LINES> parts)
{
    LINES lines;
    for (const LINES& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

struct ROW_CASE {
    uint32_t code;
    // The journal for an event message of kind 10, and for a message of another class.
    LINES withEvent;
    LINES withOtherMessage;
};

// Found by gtest through argument lookup, so a failing row prints as its code, for example 0x2005,
// instead of as raw bytes.
void PrintTo(const ROW_CASE& c, std::ostream* out)
{
    *out << std::hex << "0x" << c.code;
}

// "D7" is the device text from Event's record, while "P1" is the device passed to Dispatch.
const LINES kReported{"report event P1 D7"};

std::vector<ROW_CASE> RowCases()
{
    const auto walls = &OnBothWalls;
    const LINES restored{"snapshot restored"};
    // Lines naming D7 come from the event record. With another message class, the report drops out
    // of every row, and the matrix step survives only for 0x2004 to 0x2006. 0x1000 logs nothing
    // here because it reports warnings only.
    std::vector<ROW_CASE> cases{
        {0x1000, {}, {}},
        {0x2000, kReported, {}},
        {0x2001, Joined({walls("OnDisplayDeviceOnline"), {"matrix RemoveEventDevice D7"}, kReported}),
            walls("OnDisplayDeviceOnline")},
        {0x2002, Joined({walls("OnDisplayDeviceOffline"), {"matrix AddEventDevice P1"}, kReported}),
            walls("OnDisplayDeviceOffline")},
        {0x2003, Joined({walls("ReopenWindowsOfKey"), {"matrix RemoveEventDevice D7"}, kReported}),
            walls("ReopenWindowsOfKey")},
        {0x2004, Joined({walls("FlagWindowsOfChannelGroup"), {"matrix AddEventDevice P1"}, kReported}),
            Joined({walls("FlagWindowsOfChannelGroup"), {"matrix AddEventDevice P1"}})},
        {0x2005, Joined({walls("ReopenWindowsOfProcessor"), {"matrix RemoveDevice P1"}, kReported, restored}),
            Joined({walls("ReopenWindowsOfProcessor"), {"matrix RemoveDevice P1"}, restored})},
        {0x2006, Joined({walls("FlagWindowsOfProcessor"), {"matrix AddKeyForSignal P1"}, kReported}),
            Joined({walls("FlagWindowsOfProcessor"), {"matrix AddKeyForSignal P1"}})},
        {0x2007, Joined({walls("ForgetProcessorKey"), kReported}), walls("ForgetProcessorKey")},
    };
    // Rows 0x3000 to 0x3004 only reach the walls, so both message classes give the same journal.
    for (const auto& [code, handler] : {std::pair{0x3000u, "OnProcessorWindowOpened"},
             {0x3001u, "OnProcessorWindowChanged"}, {0x3002u, "OnProcessorWindowStyle"},
             {0x3003u, "OnProcessorWindowClosed"}, {0x3004u, "OnProcessorAudioVolume"}})
        cases.push_back({code, walls(handler), walls(handler)});
    return cases;
}

class ProcessorEventRowTest : public ProcessorEventTest, public testing::WithParamInterface<ROW_CASE> {};

} // namespace

TEST_P(ProcessorEventRowTest, WallsUnderTheirSharedLockThenTheMatrixDeviceWallThenTheReport)
{
    CProEventMsg event = Event(CProEventMsg::kAnyKind);
    Dispatch(GetParam().code, "P1", event);
    EXPECT_THAT(Journal(), ElementsAreArray(GetParam().withEvent));
}

TEST_P(ProcessorEventRowTest, AMessageOfAnotherClassSkipsOnlyTheStepsThatWantAnEvent)
{
    CProCloseWndMsg message;
    // CProCloseWndMsg serves only as a message that is not a CProEventMsg.
    Dispatch(GetParam().code, "P1", message);
    EXPECT_THAT(Journal(), ElementsAreArray(GetParam().withOtherMessage));
}

// Names each instance from its hex code, for example 0x2005 becomes "Code2005". The names stay
// unique because the codes are distinct.
INSTANTIATE_TEST_SUITE_P(Rows, ProcessorEventRowTest, testing::ValuesIn(RowCases()),
    [](const testing::TestParamInfo<ROW_CASE>& info) {
        std::ostringstream name;
        name << std::hex << "Code" << info.param.code;
        return name.str();
    });

TEST_F(ProcessorEventTest, TheTableHoldsTheFourteenCodesAndNoOther)
{
    std::vector<uint32_t> codes;
    // ElementsAre checks order as well, so this also requires the map to iterate in ascending code
    // order.
    for (const auto& [code, handler] : handlers)
        codes.push_back(code);
    EXPECT_THAT(codes, ElementsAre(0x1000u, 0x2000u, 0x2001u, 0x2002u, 0x2003u, 0x2004u, 0x2005u, 0x2006u, 0x2007u,
                           0x3000u, 0x3001u, 0x3002u, 0x3003u, 0x3004u));
    EXPECT_FALSE(handlers.contains(0x2008));
}

TEST_F(ProcessorEventTest, AWarningIsReportedWithItsRecordAndTheDevice)
{
    CProWarnMsg warning;
    warning.warn.MsgDescb = "fan stopped";
    Dispatch(0x1000, "P1", warning);
    EXPECT_THAT(Journal(), ElementsAre("report warning P1 fan stopped"));
}

TEST_F(ProcessorEventTest, AnEventOfAnotherKindLeavesTheMatrixDeviceWallAlone)
{
    // Kind 5 is not kAnyKind, so the matrix step drops out, while the walls and the report still
    // run for both codes.
    CProEventMsg event = Event(5);
    Dispatch(0x2001, "P1", event);
    Dispatch(0x2002, "P1", event);
    EXPECT_THAT(Journal(), ElementsAreArray(Joined({OnBothWalls("OnDisplayDeviceOnline"), kReported,
                               OnBothWalls("OnDisplayDeviceOffline"), kReported})));
}

TEST_F(ProcessorEventTest, ADeviceThatNoWallHoldsGetsOnlyTheMatrixDeviceStepsAndTheReport)
{
    CProEventMsg event = Event(CProEventMsg::kAnyKind);
    // No wall holds "Q9", so no wall lines appear. 0x3002 logs nothing at all. 0x2005 logs no
    // "snapshot restored" because the seam waits for "P1".
    Dispatch(0x2001, "Q9", event);
    Dispatch(0x2005, "Q9", event);
    Dispatch(0x3002, "Q9", event);
    EXPECT_THAT(Journal(), ElementsAre("matrix RemoveEventDevice D7", "report event Q9 D7", "matrix RemoveDevice Q9",
                               "report event Q9 D7"));
}

TEST_F(ProcessorEventTest, WithoutInstalledWallsTheRowsOnlyReport)
{
    // Uninstalling here is repeated by the destructor, which does no harm.
    InstallProcessorEventWalls(nullptr);
    CProEventMsg event = Event(CProEventMsg::kAnyKind);
    for (const uint32_t code : {0x2001u, 0x2005u, 0x3000u})
        Dispatch(code, "P1", event);
    // With no walls installed, the matrix lines vanish too, but the seam's restore after 0x2005
    // still runs.
    EXPECT_THAT(Journal(), ElementsAre("report event P1 D7", "report event P1 D7", "snapshot restored"));
}
