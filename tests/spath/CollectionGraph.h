#pragma once

#include "core/ServerConfigScope.h"
#include "core/options/BoolOption.h"
#include "model/records/CubeRecords.h"
#include "model/records/ProcessorRecords.h"
#include "spath/FakeProcessorDrivers.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SPathBuilderTable.h"

#include <memory>
#include <string>
#include <vector>

// Route graphs made by the node builders, for the candidate collection run by hand. Offline, a cube signal on
// an interface input numbered ...0B takes two input units, any other one.
class CollectionGraphTest : public WalkGraphTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Import(SPathBuilder builder, const ZOLT_RESOURCE_PTR& record);
    // A cube at (0, 0) with one signal channel 0x21 per input, in order, and window channels 1 to `windows`.
    std::shared_ptr<CUBE_RESOURCE> CubeRecord(const std::string& oid, std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                              int windows);
    std::shared_ptr<PROCESSOR_RESOURCE> ProcessorRecord(const std::string& oid, const std::string& model,
                                                        std::vector<SPATH_INPUT_DYNAMIC> inputs);

    // The collection of the scope or target map for the signal S (or the given one).
    RESULT_STATUS CollectScope(const SPATH_SCOPE_SET& scope, const std::string& signal = "S");
    RESULT_STATUS CollectTargets(const SPATH_TARGET_MAP& targets);

    CInstalledResourceStore installedStore{store};
    ServerConfigScope config;
    CFakeProcessorDrivers drivers;

private:
    std::shared_ptr<CBoolOption> offline_;
};

// An input fed by the signal, feeding `outputCount` windows of a processor.
SPATH_INPUT_DYNAMIC SignalInput(int channel, std::set<int> support, const std::string& signal = "S",
                                int outputCount = 1);
// "<device> <in>><out>" and "<device>:<channel>" of the roads printed by WalkGraphTest::Text.
std::string HopText(const std::string& device, int input, int output);
std::string EndText(const std::string& device, int channel);
