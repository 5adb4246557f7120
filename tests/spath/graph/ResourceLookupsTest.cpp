/*
 * Tests the resource lookup helpers against a fake host that serves records from an in-memory
 * store. SetUp fills the store with one signal, three processors and a record of another class
 * filed under the signal type. It then calls ResolveSPathHostFunctions so that the helpers bind to
 * the host. TearDown drops the host and resolves again, so no later test inherits the binding. The
 * helpers read a signal's type and model, judge a processor as audio by its model and input
 * support, and pick the audio port.
 */
#include "model/records/ProcessorRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/FakeHost.h"
#include "spath/graph/ResourceLookups.h"

#include <gtest/gtest.h>

namespace {

class ResourceLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        signal->oid = "S1";
        signal->type = RT_SIGNAL;
        signal->model = "IPC-1";
        signal->output = 3;
        signal->attachaudio = true;
        store.Put(signal);
        PutProcessor("AUDIO.P", "velmora bex5000", {0x13});
        PutProcessor("VIDEO.P", "Velmora Bex5800", {7});
        PutProcessor("OTHER.P", "Velmora Bex500", {0x13});
        // A record of another class under a signal's type is no signal.
        store.Put(std::make_shared<ZOLT_RESOURCE>("NOT.A.SIGNAL", RT_SIGNAL, "x"));
        ResolveSPathHostFunctions();
    }

    void TearDown() override
    {
        host.reset();
        ResolveSPathHostFunctions();
    }

    // Every processor gets two inputs. The first supports 7 in all cases, so only the second
    // input's support set differs between processors.
    void PutProcessor(const std::string& oid, const std::string& model, std::set<int> support)
    {
        auto processor = std::make_shared<PROCESSOR_RESOURCE>();
        processor->oid = oid;
        processor->type = RT_PROCESSOR;
        processor->model = model;
        processor->inport.emplace_back().support = {7};
        processor->inport.emplace_back().support = std::move(support);
        store.Put(processor);
    }

    CFakeResourceStore store;
    std::unique_ptr<CFakeHost> host = std::make_unique<CFakeHost>(store);
};

TEST_F(ResourceLookupsTest, SignalsAreReadThroughTheHostLookup)
{
    int signalType = -1;
    std::string model = "unchanged";
    // A failed lookup, for a missing record or for a record of the wrong class, leaves both
    // outputs untouched.
    EXPECT_FALSE(GetSignalTypeAndModel("S2", signalType, model));
    EXPECT_FALSE(GetSignalTypeAndModel("NOT.A.SIGNAL", signalType, model));
    EXPECT_EQ(signalType, -1);
    EXPECT_EQ(model, "unchanged");
    EXPECT_TRUE(GetSignalTypeAndModel("S1", signalType, model));
    // The type returned is the signal's output field, 3, not its resource type.
    EXPECT_EQ(signalType, 3);
    EXPECT_EQ(model, "IPC-1");

    std::shared_ptr<BASE_SIGNAL_RESOURCE> signal;
    EXPECT_TRUE(GetSignalResource("S1", signal));
    EXPECT_TRUE(signal->attachaudio);
    // Each helper call sends one request to the host, and the requests are recorded in order. The
    // last entry comes from GetSignalResource.
    EXPECT_EQ(CFakeHost::requests, (std::vector<std::string>{"3:S2:0", "3:NOT.A.SIGNAL:0", "3:S1:0", "3:S1:1"}));
}

TEST_F(ResourceLookupsTest, AnAudioProcessorIsOneOfTwoModelsAndItsAudioPortIsAnInputCarryingAudio)
{
    EXPECT_TRUE(IsBex5800Or5000Model("velmora bex5000"));
    // The model check ignores case but needs the whole model number, so Bex500 does not match
    // Bex5000.
    EXPECT_TRUE(IsBex5800Or5000Model("Velmora BEX5800"));
    EXPECT_FALSE(IsBex5800Or5000Model("Velmora Bex500"));

    EXPECT_TRUE(IsAudioProcessorName("AUDIO.P"));
    // A matching model is enough for the name check, and the ports are not examined.
    EXPECT_TRUE(IsAudioProcessorName("VIDEO.P"));
    EXPECT_FALSE(IsAudioProcessorName("OTHER.P"));
    EXPECT_FALSE(IsAudioProcessorName("S1"));

    EXPECT_TRUE(HasAudioProcessorPort("AUDIO.P"));
    EXPECT_FALSE(HasAudioProcessorPort("VIDEO.P")) << "no input carries AUDIO";
    EXPECT_FALSE(HasAudioProcessorPort("OTHER.P")) << "another model";

    std::vector<SPATH_INPUT_DYNAMIC> ports(3);
    ports[1].support = {0x13};
    ports[2].support = {0x13};
    // Ports 1 and 2 both carry the support, and the first match is returned.
    EXPECT_EQ(FindAudioPort(ports), ports.begin() + 1);
}

TEST_F(ResourceLookupsTest, WithoutTheHostLookupNothingIsFound)
{
    host.reset();
    ResolveSPathHostFunctions();
    // Resolving with no host leaves the lookup unbound, and every helper then answers false.
    EXPECT_FALSE(HasResourceLookup());
    int signalType = 0;
    std::string model;
    EXPECT_FALSE(GetSignalTypeAndModel("S1", signalType, model));
    EXPECT_FALSE(GetSignalModel("S1", model));
    EXPECT_FALSE(IsAudioProcessorName("AUDIO.P"));
    EXPECT_FALSE(HasAudioProcessorPort("AUDIO.P"));
}

} // namespace
