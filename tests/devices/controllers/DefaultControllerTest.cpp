/*
 * Tests the script-driven matrix controller. A fake host supplies per-model scripts and keeps a
 * log, a fake clock records every wait, and loopback UDP, TCP and pseudo-terminal serial peers
 * capture the bytes written. The controller runs its model's script to turn a switch plan into
 * command bytes and writes them to one or two ports. When a switch does not reach the device, its
 * answer stays ok and the reason goes into an optional failure string. The cases cover seeded
 * scripts, failure reasons, retries after a port refuses or stalls, model changes, runaway scripts
 * and offline mode.
 */
#include "devices/controllers/DefaultController.h"
#include "devices/FakeControllerHost.h"
#include "devices/LoopbackTcpPeer.h"
#include "devices/LoopbackUdpPeer.h"
#include "devices/SeededMatrixScripts.h"
#include "devices/TestMatrixScripts.h"
#include "devices/ports/ConnectWithTimeout.h"
#include "devices/scripts/MatrixScriptLimits.h"
#include "model/vocabulary/ResourceTypes.h"
#include "support/CapturedDebugOutput.h"
#include "support/FakeClock.h"
#include "support/InstalledOutputQueue.h"
#include "support/LoopbackAcceptor.h"
#include "support/PtySerialPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Copies each char of the text as one byte, so it can be compared with what a peer received.
std::vector<uint8_t> BytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

class DefaultController : public testing::Test {
protected:
    // Runs before each test body, so the controllers a test creates already find this host.
    DefaultController() { host.HookUp(); }

    // A matrix of the model whose script the host holds as the script producing the expression.
    std::shared_ptr<CDeviceController> MatrixWithScript(const std::string& model, const std::string& expression,
                                                        const std::string& address, const std::string& globals = "")
    {
        // The script is stored before the controller is created, because creation is where the
        // controller looks up its model's script.
        host.scripts[model] = ScriptProducing(expression, globals);
        return CreateDefaultController(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", model, address));
    }

    // Holds the scripts by model and the switch and release log that the tests check.
    FakeControllerHost host;
    // Sleeps() lists each wait the controller made through the program's clock, so command delays
    // cost no real time.
    FakeClock clock;
};

// One model from the seeded database: the plan to switch, the exact bytes the serial peer must
// receive, the waits the clock must record, and the delay Switch must write.
struct SEEDED_CASE {
    const char* model;
    SWITCH_PLAN plan;
    std::vector<uint8_t> bytes;
    std::vector<std::chrono::milliseconds> waits;
    int32_t switchDelay;
};

// Names a case by its model in gtest output instead of dumping its bytes.
void PrintTo(const SEEDED_CASE& seeded, std::ostream* out)
{
    *out << seeded.model;
}

class SeededMatrix : public DefaultController, public testing::WithParamInterface<SEEDED_CASE> {};

TEST_P(SeededMatrix, SwitchAndReleaseWriteTheModelsCommandOnTheSerialLine)
{
    const SEEDED_CASE& seeded = GetParam();
    // The real scripts from a freshly created resource database replace whatever the fixture held.
    host.scripts = SeededScripts();
    // The peer sits on serial port 11, the COM=11 named in the address below.
    PtySerialPeer peer(11);
    const auto controller = CreateDefaultController(
        DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", seeded.model, "Tavik://0.0.0.0/COM=11&setting=9600,N,8,1"));
    EXPECT_EQ(controller->GetModel(), seeded.model);

    // Starting at -1 shows that Switch wrote the delay, since each case expects 0 or more.
    int32_t delay = -1;
    EXPECT_EQ(controller->Switch(seeded.plan, 0, &delay, nullptr), CDefaultController::kOk);
    // Waiting for the full count first keeps the comparison from reading a partial command.
    ASSERT_TRUE(peer.WaitForBytes(seeded.bytes.size()));
    EXPECT_EQ(peer.Received(), seeded.bytes);
    EXPECT_EQ(clock.Sleeps(), seeded.waits);
    EXPECT_EQ(delay, seeded.switchDelay);

    EXPECT_EQ(controller->Release(seeded.plan, 0, nullptr), CDefaultController::kOk);
    // Release sends the same bytes again, so the peer must then hold twice the count.
    ASSERT_TRUE(peer.WaitForBytes(2 * seeded.bytes.size()));
    const std::string command(seeded.bytes.begin(), seeded.bytes.end());
    // The log begins with a newline and holds one line per operation, giving its outcome and the
    // command as text.
    EXPECT_EQ(host.Logged(), "\nswitch(ok): " + command + "\nrelease(ok): " + command);
}

// The first case switches input 1 to two outputs and expects two commands, no waits and a delay of
// 0. The second switches input 5 to output 8 and expects one command, one 500 ms wait and a delay
// of 10.
INSTANTIATE_TEST_SUITE_P(Models, SeededMatrix,
    testing::Values(SEEDED_CASE{"EXTRON", {{1, {2, 3}}}, {0x31, 0x2A, 0x32, 0x26, 0x0D, 0x31, 0x2A, 0x33, 0x26, 0x0D},
                        {}, 0},
        SEEDED_CASE{"KARMER VP-82ETH", {{5, {8}}}, {0x01, 0x85, 0x88, 0x81}, {500ms}, 10}),
    [](const testing::TestParamInfo<SEEDED_CASE>& info) { return std::string(info.index == 0 ? "Extron" : "Karmer"); });

// Why a switch did not reach the matrix, as the controller tells it beside its answer, which stays 0.
struct REASON_CASE {
    // Also names the test case in gtest output.
    const char* name;
    // The model's script: the expression of its code and its globals; none when the model has no script.
    std::optional<std::pair<std::string, std::string>> script;
    // The device's address; "UDP" stands for a peer that takes every datagram.
    std::function<std::string()> address;
    // Builds the matcher from the address in use, because some reasons quote the address.
    std::function<testing::Matcher<std::string>(const std::string& address)> reason;
    // When set, the clock moves forward on every read, so a script that never ends reaches its run
    // time limit.
    bool runsAway = false;
};

// Names a case in gtest output by its name field.
void PrintTo(const REASON_CASE& reason, std::ostream* out)
{
    *out << reason.name;
}

class SwitchReason : public DefaultController, public testing::WithParamInterface<REASON_CASE> {};

TEST_P(SwitchReason, TheFailureSaysWhyTheMatrixWasNotSwitched)
{
    const REASON_CASE& reason = GetParam();
    if (reason.runsAway)
        clock.AdvanceOnEachRead(50us);
    if (reason.script)
        host.scripts["M"] = ScriptProducing(reason.script->first, reason.script->second);
    LoopbackUdpPeer peer;
    // The address function is called once more for the address kept, so the controller and the
    // matcher get the same string.
    const std::string address = reason.address() == "UDP" ? peer.Url() : reason.address();
    const auto controller = CreateDefaultController(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "M", address));

    // The failure starts non-empty, so the Switched case shows that a successful switch clears it.
    std::string failure = "untouched";
    int32_t delay = 77;
    // The answer is kOk in every case; only the failure text tells the cases apart.
    EXPECT_EQ(controller->Switch({{1, {2}}}, 0, &delay, &failure), CDefaultController::kOk);
    EXPECT_THAT(failure, reason.reason(address));
    // Reset before Release, so Release's reason is checked on its own.
    failure = "untouched";
    EXPECT_EQ(controller->Release({{1, {2}}}, 0, &failure), CDefaultController::kOk);
    EXPECT_THAT(failure, reason.reason(address));
}

// The line after the port's reason when a switch of one write did not reach it.
const std::string kTheWriteDidNotGoOut
    = "1 of the 1 writes of the command bytes did not go out: the port failed at write 1.\n";

// Fifteen commands of 700 ms each: their waits pass the bound of one run.
const std::string kFifteenCommands = "'a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^a^-^'";

// Every case uses model M. The "UDP" cases get a peer that takes any datagram, so there only the
// script can fail. The last case expects the text that DescribeRunWaits gives for fifteen waits of
// 700 ms.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchReason,
    testing::Values(
        REASON_CASE{"Switched", std::pair{"'AB'", ""}, [] { return std::string("UDP"); },
            [](const std::string&) { return testing::Eq(std::string()); }},
        REASON_CASE{"SerialPortCannotBeOpened", std::pair{"'AB'", ""},
            [] { return std::string("Tavik://0.0.0.0/COM=61&setting=9600,N,8,1"); },
            [](const std::string&) { return testing::Eq("COM61 cannot be opened.\n" + kTheWriteDidNotGoOut); }},
        REASON_CASE{"TcpPeerCannotBeConnected", std::pair{"'AB'", ""},
            [] { return "TCP://127.0.0.1:" + std::to_string(UnusedLoopbackPort()); },
            [](const std::string& address) {
                // The reason quotes the TCP URL, which is why this matcher takes the address.
                return testing::Eq(address + " cannot be connected.\n" + kTheWriteDidNotGoOut);
            }},
        REASON_CASE{"NoScriptForTheModel", std::nullopt, [] { return std::string("UDP"); },
            [](const std::string&) { return testing::Eq(std::string("No script for model M.\n")); }},
        REASON_CASE{"TheScriptDoesNotBuild", std::pair{"not a script", ""}, [] { return std::string("UDP"); },
            [](const std::string&) {
                // Only the opening line and one part of the text are matched; the rest of the
                // build message is not fixed by this test.
                return testing::AllOf(StartsWith("The script of model M was refused.\n"), HasSubstr("Build() failed"));
            }},
        REASON_CASE{"TheScriptTimesOut", std::pair{"'A'; while (true) {}", ""}, [] { return std::string("UDP"); },
            [](const std::string&) { return testing::HasSubstr(CMatrixScriptLimits::kAbortedLine); }, true},
        REASON_CASE{"ItsWaitsPassTheBound",
            std::pair{kFifteenCommands, "const string sp = '^-^'; const uint nCmdDelay = 700;"},
            [] { return std::string("UDP"); },
            [](const std::string&) { return testing::Eq(CMatrixScriptLimits::DescribeRunWaits(700, 15)); }}),
    [](const testing::TestParamInfo<REASON_CASE>& info) { return std::string(info.param.name); });

// The main port's adapter is gone while the extra port works: the matrix is switched on the extra port, and the
// failure names the main one.
TEST_F(DefaultController, APortThatFailsIsNamedWhileTheOtherPortStillGetsTheCommand)
{
    LoopbackUdpPeer peer;
    host.scripts["M"] = ScriptProducing("'AB'");
    // The main address is a serial port with no device behind it. S.UIPAddr and S.UNetPort add the
    // UDP peer as an extra port, taking the port number from the text after the URL's last colon.
    const auto matrix = DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "M", "Tavik://0.0.0.0/COM=61&setting=9600,N,8,1",
        {{"S.UIPAddr", "127.0.0.1"}, {"S.UNetPort", peer.Url().substr(peer.Url().rfind(':') + 1)}});
    const auto controller = CreateDefaultController(matrix);

    std::string failure;
    // The answer is ignored here; the failure must name only the main port, while the extra port
    // still gets the command.
    controller->Switch({{1, {2}}}, 0, nullptr, &failure);
    EXPECT_EQ(failure, "COM61 cannot be opened.\n" + kTheWriteDidNotGoOut);
    EXPECT_EQ(peer.Datagram(), BytesOf("AB"));
}

// A switch of input 1 to outputs 1 to 15, each command sent ten times with a wait after each: 150 writes.
const std::string kOneToFifteenTenTimes = "const string sp = '^-^'; const uint nRepeat = 10; const uint nCmdDelay = 5;"
    + kMakeCodeHead
    + " { for (uint o = 0; o < outputs_array[0].length(); ++o) code += 'S' + outputs_array[0][o] + sp; }";

// Input 1 to outputs 1 through 15, numbered by iota starting at 1.
SWITCH_PLAN OneToFifteen()
{
    std::vector<uint32_t> outputs(15);
    std::iota(outputs.begin(), outputs.end(), 1u);
    return {{1, outputs}};
}

// The expected bytes: each output's command ten times in a row, outputs in ascending order. The
// script's separator does not appear in the bytes sent.
std::string OneToFifteenTenTimesBytes()
{
    std::string bytes;
    for (int output = 1; output <= 15; ++output) {
        for (int time = 0; time < 10; ++time)
            bytes += "S" + std::to_string(output);
    }
    return bytes;
}

// All 150 writes count as failed after the first one, because the port is not tried again within
// the switch.
const std::string kNoneOfTheWritesWentOut = "150 of the 150 writes of the command bytes did not go out: the port "
                                            "failed at write 1 and was not tried again.\n";

// The matrix's peer takes no connection: one switch tries to connect once, not once per write, and says why; the
// next switch, once the peer answers, reaches it.
TEST_F(DefaultController, APeerThatTakesNoConnectionIsTriedOncePerSwitchAndReachedOnceItAnswers)
{
    // Constructed with false, the peer takes no connection until Answer is called.
    LoopbackTcpPeer peer(false);
    host.scripts["M"] = kOneToFifteenTenTimes;
    const auto controller = CreateDefaultController(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "M", peer.Url()));

    // ConnectsBegun counts across the whole process, so only its growth over one switch is
    // compared.
    const uint64_t connects = ConnectsBegun();
    std::string failure;
    controller->Switch(OneToFifteen(), 0, nullptr, &failure);
    EXPECT_EQ(ConnectsBegun() - connects, 1u);
    EXPECT_EQ(failure, peer.Url() + " cannot be connected.\n" + kNoneOfTheWritesWentOut);
    // No wait is recorded, because the command delays are skipped once the port has failed.
    EXPECT_TRUE(clock.Sleeps().empty()) << "the switch waited after writes that did not go out";

    peer.Answer();
    controller->Switch(OneToFifteen(), 0, nullptr, &failure);
    EXPECT_EQ(failure, "");
    const std::string sent = OneToFifteenTenTimesBytes();
    // Index 0 selects the bytes of the peer's first connection.
    ASSERT_TRUE(peer.WaitForBytes(0, sent.size()));
    EXPECT_EQ(peer.Received(0), BytesOf(sent));
    // One wait per write: 15 outputs times 10 repeats gives 150.
    EXPECT_EQ(clock.Sleeps().size(), 150u);
}

// Replaces the output-queue query while installed. Returning 1 for any argument keeps the serial
// device from ever looking drained.
long StuckQueue(int)
{
    return 1;
}

// The matrix's serial device stops draining: one switch stalls once, 2 s on the program's clock, and waits no
// command delay; the next switch, once it drains again, reaches it.
TEST_F(DefaultController, ASerialDeviceThatStopsDrainingStallsOncePerSwitchAndIsReachedOnceItDrains)
{
    PtySerialPeer peer(13);
    host.scripts["M"] = kOneToFifteenTenTimes;
    const auto controller = CreateDefaultController(
        DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "M", "Tavik://0.0.0.0/COM=13&setting=9600,N,8,1"));

    std::string failure;
    {
        // Installed only for the scope of the first switch, so the second switch sees the normal
        // queue again.
        InstalledOutputQueue stuck(&StuckQueue);
        controller->Switch(OneToFifteen(), 0, nullptr, &failure);
    }
    EXPECT_EQ(failure, "COM13 did not take the command.\n" + kNoneOfTheWritesWentOut);
    const std::vector<std::chrono::milliseconds> looks = clock.Sleeps();
    // The waits of the drain check add up to 2000 ms on the fake clock, which means one stall for
    // the whole switch.
    EXPECT_EQ(std::accumulate(looks.begin(), looks.end(), 0ms), 2000ms) << "not one stall of the drain";
    // No 5 ms waits are allowed: the script's nCmdDelay of 5 must not be waited after writes that
    // failed.
    EXPECT_EQ(std::count(looks.begin(), looks.end(), 5ms), 0) << "the switch waited after writes that did not go out";

    controller->Switch(OneToFifteen(), 0, nullptr, &failure);
    EXPECT_EQ(failure, "");
    const std::string sent = OneToFifteenTenTimesBytes();
    ASSERT_TRUE(peer.WaitForBytes(sent.size()));
    EXPECT_EQ(peer.Received(), BytesOf(sent));
}

TEST_F(DefaultController, ATcpAddressAndSerialParametersGetEachCommand)
{
    LoopbackTcpPeer tcp;
    PtySerialPeer serial(12);
    host.scripts["M"] = ScriptProducing("'AB'");
    // Created directly instead of through CreateDefaultController, so Init's answer and PortCount
    // can be checked.
    const auto controller = std::make_shared<CDefaultController>();
    const auto matrix
        = DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "M", tcp.Url(), {{"S.SerialPort", "COM12"}, {"S.BauRate", "9600"}});
    ASSERT_EQ(controller->Init(matrix), CDefaultController::kOk);
    EXPECT_EQ(controller->PortCount(), 2u);

    // Two rounds show that both ports keep taking commands after the first; each port's count
    // grows by two bytes per round.
    for (size_t round = 1; round <= 2; ++round) {
        controller->Switch({{1, {2}}}, 0, nullptr, nullptr);
        ASSERT_TRUE(tcp.WaitForBytes(0, 2 * round));
        ASSERT_TRUE(serial.WaitForBytes(2 * round));
    }
    EXPECT_EQ(tcp.Received(0), BytesOf("ABAB"));
    EXPECT_EQ(serial.Received(), BytesOf("ABAB"));
    EXPECT_EQ(serial.SlaveBaudRate(), 9600u);
}

TEST_F(DefaultController, InitRefusesAResourceThatIsNotAMatrixTypeDevice)
{
    CDefaultController controller;
    // Both a signal resource and a processor record must be refused.
    for (const ZOLT_RESOURCE_PTR& resource : {std::make_shared<ZOLT_RESOURCE>("KOLM_SIGNAL.1", RT_SIGNAL, "Camera"),
             DeviceRecord(RT_PROCESSOR, "KOLM_PROCESSOR.1", "M", "UDP://127.0.0.1:4001")})
        EXPECT_EQ(controller.Init(resource), CDefaultController::kFailed);
    // A refused Init leaves no ports and no model behind.
    EXPECT_EQ(controller.PortCount(), 0u);
    EXPECT_EQ(controller.GetModel(), "");
}

// A script is never dropped for a look-up that fails on the same model, but always when the model changes.
TEST_F(DefaultController, TheScriptFollowsTheDevicesModel)
{
    LoopbackUdpPeer peer;
    // The first switch runs model A's script and sends its command.
    const auto controller = MatrixWithScript("A", "'a'", peer.Url());
    controller->Switch({{1, {2}}}, 0, nullptr, nullptr);
    EXPECT_EQ(peer.Datagram(), BytesOf("a"));

    // Re-initialising with model B drops A's script. The host has no script for B, so this switch
    // sends nothing, and the next datagram read belongs to a later switch.
    controller->Init(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "B", peer.Url()));
    EXPECT_EQ(controller->GetModel(), "B");
    controller->Switch({{1, {2}}}, 0, nullptr, nullptr);
    // After SetScript, an Init with the unchanged model B finds no script in the host but keeps
    // the one that was set.
    controller->SetScript(ScriptProducing("'b'"));
    controller->Init(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "B", peer.Url()));
    controller->Switch({{1, {2}}}, 0, nullptr, nullptr);
    EXPECT_EQ(peer.Datagram(), BytesOf("b"));
    EXPECT_EQ(controller->GetModel(), "B");
}

TEST_F(DefaultController, AScriptThatLoopsForeverIsAbortedAndTheControllerGoesOn)
{
    // Every clock read moves 50 µs forward, so the endless loop reaches the script's time limit.
    clock.AdvanceOnEachRead(50us);
    LoopbackUdpPeer peer;
    // nSwitchDelay is 9 in the globals, but the script is aborted, so the delay stays at the
    // caller's 77.
    const auto controller = MatrixWithScript("M", "'A'; while (true) {}", peer.Url(), "const uint nSwitchDelay = 9;");
    CapturedDebugOutput output;
    int32_t delay = 77;
    controller->Switch({{1, {2}}}, 0, &delay, nullptr);
    EXPECT_THAT(output.Text(),
        testing::HasSubstr("The script was aborted before it could finish. Probably it timed out."));
    EXPECT_EQ(delay, 77);

    // The same controller runs the new script. Its delay comes out as 0 because this script
    // declares no nSwitchDelay.
    controller->SetScript(ScriptProducing("'ok'"));
    controller->Switch({{1, {2}}}, 0, &delay, nullptr);
    EXPECT_EQ(peer.Datagram(), BytesOf("ok"));
    EXPECT_EQ(delay, 0);
}

TEST_F(DefaultController, OfflineNothingReachesThePortAndTheLogSaysOk)
{
    LoopbackUdpPeer peer;
    // Appending inputs[0] makes the command carry the input number, which tells the two switches
    // apart in the log.
    const auto controller = MatrixWithScript("M", "'A' + inputs[0]", peer.Url(), "const string sp = '^-^';");
    // While offline, the switch is logged as ok with its command but the peer receives nothing, so
    // Datagram below returns the second switch's bytes.
    host.offline = true;
    controller->Switch({{1, {2}}}, 0, nullptr, nullptr);
    host.offline = false;
    controller->Switch({{2, {2}}}, 0, nullptr, nullptr);
    EXPECT_EQ(peer.Datagram(), BytesOf("A2"));
    EXPECT_EQ(host.Logged(), "\nswitch(ok): A1\nswitch(ok): A2");
}

} // namespace
