/*
 * Tests the device controller manager. It registers with a fake observer registry for add, modify
 * and delete of matrices, decoders and processors, picks a controller for each device from its
 * type and model, and fans switch and release plans out to those controllers. A processor driver
 * manager over a test driver backs the processor family; the driver host records its calls by
 * number. A fake controller host supplies matrix scripts. The cases cover routing, delays, failure
 * reports, stored script updates, class changes on modify, and Uninit.
 */
#include "devices/controllers/DefaultController.h"
#include "devices/controllers/DeviceControllerMgr.h"
#include "devices/FakeControllerHost.h"
#include "devices/controllers/KestaEPController.h"
#include "devices/LoopbackUdpPeer.h"
#include "devices/processors/ProcessorDriverFixture.h"
#include "devices/TestMatrixScripts.h"
#include "model/vocabulary/ResourceTypes.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// The manager's success result, as Init, Switch and Release are expected to answer.
constexpr RESULT_STATUS kControllerDone{MODULE_SERVER, 0};

// Copies each char of the text as one byte, for comparison with a received datagram.
std::vector<uint8_t> ControllerBytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The manager over a fake resource manager and host, and a processor driver manager whose test driver serves
// the processors of the model "Velmora Bex5500EP".
class DeviceControllerMgrTest : public ProcessorDriverTest {
protected:
    // The test driver is installed and listed before the processor manager is created, so the
    // manager finds it in the folder.
    DeviceControllerMgrTest()
    {
        Host().answers.driverName = "Velmora Bex5500EP";
        Install(PROCESSOR_TEST_DRIVER, "test.so");
        List({"test.so"});
        manager = std::make_unique<CProcessorMgr>(folder.Folder());
    }

    // The manager, started.
    CDeviceControllerMgr& Devices()
    {
        // Created on first use, so a test can change the host first, for example by removing the
        // script look-up export before Init runs.
        if (!devices_) {
            devices_ = std::make_unique<CDeviceControllerMgr>(DEVICE_CONTROLLER_NEIGHBOURS{
                [this]() -> IResourceObserverRegistry& { return registry; },
                [this]() -> CProcessorMgr& { return *manager; }, host.Lookup()});
            // Init must succeed before any test uses the manager.
            EXPECT_EQ(devices_->Init(), kControllerDone);
        }
        return *devices_;
    }

    // The resource manager's call of the observers of that change, after the manager's start.
    void Tell(const std::string& kind, const ZOLT_RESOURCE_PTR& record)
    {
        // Starting the manager first registers its observers before the registry calls them.
        Devices();
        registry.Tell(kind, record);
    }

    // A matrix switched through a UDP peer.
    ZOLT_RESOURCE_PTR AddMatrix(const std::string& oid, const std::string& model, const LoopbackUdpPeer& peer)
    {
        const ZOLT_RESOURCE_PTR matrix = DeviceRecord(RT_MATRIX, oid, model, peer.Url());
        Tell("add", matrix);
        return matrix;
    }

    // An id without a controller yields the same controller object as the empty id, so the two are
    // compared.
    bool HasNoController(const std::string& oid) { return Devices().GetController(oid) == Devices().GetController(""); }

    FakeControllerHost host;
    FakeObserverRegistry registry;

private:
    std::unique_ptr<CDeviceControllerMgr> devices_;
};

TEST_F(DeviceControllerMgrTest, InitRegistersForMatricesDecodersAndProcessorsAndTakesStoredScripts)
{
    Devices();
    std::vector<std::pair<std::string, int>> expected;
    // Expected order: for each type in turn, add, then modify, then delete.
    for (const int type : {RT_MATRIX, RT_NDECOLLATOR, RT_PROCESSOR})
        for (const char* kind : {"add", "modify", "delete"})
            expected.emplace_back(kind, type);
    EXPECT_EQ(registry.registrations, expected);
    // The script hook is the callback through which stored scripts reach the manager.
    EXPECT_TRUE(registry.scriptHook);
}

enum class KIND { None, Default, Processor };

struct ROUTING_CASE {
    // Also selects the expected controller together with the model.
    int type;
    const char* model;
    KIND controller;
    // Whether the device must be bound to the test driver on each add and modify.
    bool boundToDriver;
};

// Prints the type in hex together with the quoted model.
void PrintTo(const ROUTING_CASE& routing, std::ostream* out)
{
    *out << std::hex << routing.type << " \"" << routing.model << '"';
}

class DeviceControllerRouting : public DeviceControllerMgrTest, public testing::WithParamInterface<ROUTING_CASE> {};

TEST_P(DeviceControllerRouting, TheModelAndTypeChooseTheController)
{
    const ROUTING_CASE& routing = GetParam();
    // Add then modify, so a bound device records two bindings.
    Tell("add", DeviceRecord(routing.type, "DEV.1", routing.model, "UDP://127.0.0.1:4001"));
    Tell("modify", DeviceRecord(routing.type, "DEV.1", routing.model, "UDP://127.0.0.1:4001"));

    const std::shared_ptr<CDeviceController> controller = Devices().GetController("DEV.1");
    EXPECT_EQ(HasNoController("DEV.1"), routing.controller == KIND::None);
    EXPECT_EQ(dynamic_cast<CDefaultController*>(controller.get()) != nullptr, routing.controller == KIND::Default);
    EXPECT_EQ(dynamic_cast<CKestaEPController*>(controller.get()) != nullptr, routing.controller == KIND::Processor);
    // Every add and modify binds the processor again.
    const std::vector<std::string> binding{"DEV.1", "UDP://127.0.0.1:4001"};
    const size_t bindings = routing.boundToDriver ? 2 : 0;
    // A bound case expects two calls carrying the id and address, one per Tell; any other case
    // expects none.
    EXPECT_EQ(ArgumentsOf(Host().CallsOf(6)), std::vector(bindings, binding));
}

// Processor-family models route to the processor controller whatever the type or letter case.
// Outside the family, processors get no controller while matrices and decoders get the default
// one. Only the model the test driver serves is bound.
INSTANTIATE_TEST_SUITE_P(Models, DeviceControllerRouting,
    testing::Values(ROUTING_CASE{RT_MATRIX, "Velmora Bex500", KIND::Default, false},
        ROUTING_CASE{RT_PROCESSOR, "Velmora Bex500", KIND::None, false},
        ROUTING_CASE{RT_PROCESSOR, "velmora bex5800", KIND::Processor, false},
        ROUTING_CASE{RT_MATRIX, "VELMORA BEX5800", KIND::Processor, false},
        ROUTING_CASE{RT_PROCESSOR, "Velmora Bex5500EP", KIND::Processor, true},
        ROUTING_CASE{RT_NDECOLLATOR, "Velmora Bex5500EP", KIND::Processor, true},
        ROUTING_CASE{RT_NDECOLLATOR, "EXTRON", KIND::Default, false},
        ROUTING_CASE{RT_PROCESSOR, "EXTRON", KIND::None, false}, ROUTING_CASE{RT_MATRIX, "", KIND::Default, false}));

TEST_F(DeviceControllerMgrTest, AProcessorControllerSwitchesEachInputOnTheProcessorAndWritesNoDelay)
{
    Tell("add", DeviceRecord(RT_PROCESSOR, "KOLM_PROCESSOR.1", "Velmora Bex5500EP", "param"));
    int32_t delay = 77;
    // A processor switch answers success and leaves the caller's delay untouched.
    EXPECT_EQ(Devices().GetController("KOLM_PROCESSOR.1")->Switch({{4, {5}}, {1, {2, 3}}}, 0, &delay, nullptr),
        kControllerDone);
    EXPECT_EQ(delay, 77);
    // Inputs reach the driver in ascending order with outputs as a bracketed list, although the
    // plan gave input 4 first.
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(18)),
        ElementsAre(ElementsAre("KOLM_PROCESSOR.1", "1", "[2,3]"), ElementsAre("KOLM_PROCESSOR.1", "4", "[5]")));
}

TEST_F(DeviceControllerMgrTest, AModifiedMatrixKeepsItsControllerAndADeletedOneSwitchesNothing)
{
    LoopbackUdpPeer peer;
    host.scripts["M"] = ScriptProducing("'m'", "const uint nSwitchDelay = 300;");
    const ZOLT_RESOURCE_PTR matrix = AddMatrix("KOLM_MATRIX.1", "M", peer);
    const std::shared_ptr<CDeviceController> controller = Devices().GetController("KOLM_MATRIX.1");
    // Modify keeps the very same controller object.
    Tell("modify", matrix);
    EXPECT_EQ(Devices().GetController("KOLM_MATRIX.1"), controller);

    Tell("delete", matrix);
    EXPECT_TRUE(HasNoController("KOLM_MATRIX.1"));
    int32_t delay = 77;
    // Switching a deleted device still answers success and writes a delay of 0.
    EXPECT_EQ(Devices().Switch({{"KOLM_MATRIX.1", {{1, {2}}}}}, 0, &delay), kControllerDone);
    EXPECT_EQ(delay, 0);
    // The controller handed back for the deleted id is the error controller, which answers
    // kNotSupported.
    EXPECT_EQ(Devices().GetController("KOLM_MATRIX.1")->Switch({{1, {2}}}, 0, &delay, nullptr),
        CErrorController::kNotSupported);
}

TEST_F(DeviceControllerMgrTest, ASwitchOverSeveralMatricesWritesTheLargestDelay)
{
    LoopbackUdpPeer first, second;
    host.scripts["M200"] = ScriptProducing("'a'", "const uint nSwitchDelay = 200;");
    host.scripts["M500"] = ScriptProducing("'b'", "const uint nSwitchDelay = 500;");
    AddMatrix("KOLM_MATRIX.1", "M500", first);
    AddMatrix("KOLM_MATRIX.2", "M200", second);
    int32_t delay = 0;
    // The unknown KOLM_MATRIX.9 with an empty plan is skipped. The delay is the largest of the
    // switched matrices: 500 over 200.
    Devices().Switch({{"KOLM_MATRIX.1", {{1, {2}}}}, {"KOLM_MATRIX.2", {{3, {4}}}}, {"KOLM_MATRIX.9", {}}}, 7, &delay);
    EXPECT_EQ(delay, 500);
    EXPECT_EQ(first.Datagram(), ControllerBytesOf("b"));
    EXPECT_EQ(second.Datagram(), ControllerBytesOf("a"));

    // An empty set of plans writes a delay of 0.
    Devices().Switch({}, 0, &delay);
    EXPECT_EQ(delay, 0);
    // Release sends the same command as the switch.
    Devices().Release({{"KOLM_MATRIX.2", {{3, {4}}}}}, 7);
    EXPECT_EQ(second.Datagram(), ControllerBytesOf("a"));
}

// The manager's answer stays success; what the devices did not do comes beside it, named as the operator knows the
// device: a matrix whose port is gone, and a device that has no controller.
TEST_F(DeviceControllerMgrTest, DevicesThatDidNotSwitchAreToldBesideTheAnswerWithTheirNamesAndReasons)
{
    LoopbackUdpPeer peer;
    host.scripts["M"] = ScriptProducing("'m'", "const uint nSwitchDelay = 300;");
    AddMatrix("KOLM_MATRIX.1", "M", peer);
    const ZOLT_RESOURCE_PTR pulled
        = DeviceRecord(RT_MATRIX, "KOLM_MATRIX.2", "M", "Tavik://0.0.0.0/COM=62&setting=9600,N,8,1");
    // The record's name is what the failure reports. An unknown device reports its id as the name
    // and 0 as the type.
    pulled->name = "M2";
    Tell("add", pulled);
    const DEVICE_SWITCH_PLANS plans{
        {"KOLM_MATRIX.1", {{1, {2}}}}, {"KOLM_MATRIX.2", {{1, {2}}}}, {"KOLM_MATRIX.9", {{1, {2}}}}};

    DEVICE_FAILURES failures;
    int32_t delay = 0;
    EXPECT_EQ(Devices().Switch(plans, 0, &delay, &failures), kControllerDone);
    EXPECT_EQ(delay, 300);
    EXPECT_EQ(peer.Datagram(), ControllerBytesOf("m"));
    const DEVICE_FAILURES expected{{"KOLM_MATRIX.2", "M2", RT_MATRIX,
                                       "COM62 cannot be opened.\n1 of the 1 writes of the command bytes did not go "
                                       "out: the port failed at write 1.\n"},
        {"KOLM_MATRIX.9", "KOLM_MATRIX.9", 0, "The device has no controller.\n"}};
    EXPECT_EQ(failures, expected);

    // Cleared so that Release's failures are compared on their own; they must equal the switch's.
    failures.clear();
    EXPECT_EQ(Devices().Release(plans, 0, &failures), kControllerDone);
    EXPECT_EQ(failures, expected);
}

TEST_F(DeviceControllerMgrTest, AStoredScriptReachesTheMatricesOfItsModelOnly)
{
    LoopbackUdpPeer extron, other, later;
    host.scripts["EXTRON"] = ScriptProducing("'old'");
    host.scripts["KeDi"] = ScriptProducing("'kedi'");
    AddMatrix("KOLM_MATRIX.1", "EXTRON", extron);
    AddMatrix("KOLM_MATRIX.2", "KeDi", other);
    // Added before its model had a script.
    AddMatrix("KOLM_MATRIX.3", "NEW", later);

    // A key that differs only in letter case still reaches its model's matrices. A model left out
    // of the update keeps its script, and a matrix added before its model had a script gets the
    // new one.
    registry.scriptHook({{"extron", ScriptProducing("'new'")}, {"NEW", ScriptProducing("'now'")}});
    Devices().Switch({{"KOLM_MATRIX.1", {{1, {2}}}}, {"KOLM_MATRIX.2", {{1, {2}}}}, {"KOLM_MATRIX.3", {{1, {2}}}}},
        0, nullptr);
    EXPECT_EQ(extron.Datagram(), ControllerBytesOf("new"));
    EXPECT_EQ(other.Datagram(), ControllerBytesOf("kedi"));
    EXPECT_EQ(later.Datagram(), ControllerBytesOf("now"));
}

TEST_F(DeviceControllerMgrTest, ADeviceMovingInOrOutOfTheProcessorFamilyChangesItsControllerClass)
{
    Tell("add", DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "EXTRON"));
    // Modifying to a processor-family model replaces the controller with the processor class, and
    // modifying back restores the default class.
    Tell("modify", DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "Velmora Bex5800"));
    EXPECT_TRUE(dynamic_cast<CKestaEPController*>(Devices().GetController("KOLM_MATRIX.1").get()));
    Tell("modify", DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "EXTRON"));
    EXPECT_TRUE(dynamic_cast<CDefaultController*>(Devices().GetController("KOLM_MATRIX.1").get()));

    Tell("add", DeviceRecord(RT_PROCESSOR, "KOLM_PROCESSOR.1", "Velmora Bex5800"));
    // A processor that leaves the family loses its controller.
    Tell("modify", DeviceRecord(RT_PROCESSOR, "KOLM_PROCESSOR.1", "Other"));
    EXPECT_TRUE(HasNoController("KOLM_PROCESSOR.1"));
}

TEST_F(DeviceControllerMgrTest, WithoutTheScriptLookUpMatricesGetTheErrorControllerAndUninitEmptiesAll)
{
    // Without the script look-up export, matrices still get a controller, but it is the error
    // controller.
    host.exported.erase(kGetDataFromResDBExport);
    Tell("add", DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "EXTRON"));
    Tell("add", DeviceRecord(RT_PROCESSOR, "KOLM_PROCESSOR.1", "Velmora Bex5800"));
    const std::shared_ptr<CDeviceController> matrix = Devices().GetController("KOLM_MATRIX.1");
    EXPECT_FALSE(HasNoController("KOLM_MATRIX.1"));
    EXPECT_EQ(typeid(*matrix), typeid(CErrorController));

    // Uninit removes every controller, so each id then yields the same object as the empty id.
    Devices().Uninit();
    EXPECT_TRUE(HasNoController("KOLM_MATRIX.1"));
    EXPECT_TRUE(HasNoController("KOLM_PROCESSOR.1"));
}

} // namespace
