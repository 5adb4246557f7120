/*
 * Builds the fixture for collecting candidates by hand. SetUp saves the process-wide offline-debug
 * option and swaps in one set to true, and TearDown puts the saved one back and clears the
 * finder's rule registry. Between them, tests build cube and processor records and turn them into
 * graph nodes through a given builder. They then run the visitor's scope or target collection into
 * the fixture's shared roads, avoided, passThrough, refused and steps members. The text helpers
 * give the strings that tests match against printed roads.
 */
#include "spath/CollectionGraph.h"

#include "core/options/ServerOptions.h"
#include "spath/graph/SPathFinder.h"

void CollectionGraphTest::SetUp()
{
    WalkGraphTest::SetUp();
    // The option is saved before it is replaced so that TearDown can restore it. The registry is
    // cleared there because the finder is a singleton that every test shares.
    offline_ = OfflineDebugOption();
    OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", "true");
}

void CollectionGraphTest::TearDown()
{
    OfflineDebugOption() = offline_;
    CSPathFinder::GetInstance().ruleRegistry.clear();
    WalkGraphTest::TearDown();
}

void CollectionGraphTest::Import(SPathBuilder builder, const ZOLT_RESOURCE_PTR& record)
{
    SPathNodeList nodes;
    // The builder fills a fresh list, so the graph receives only this record's nodes.
    builder(record, nodes);
    visitor.AddNodes(nodes);
}

std::shared_ptr<CUBE_RESOURCE> CollectionGraphTest::CubeRecord(const std::string& oid,
                                                               std::vector<SPATH_INPUT_DYNAMIC> inputs, int windows)
{
    auto cube = std::make_shared<CUBE_RESOURCE>();
    cube->oid = oid;
    cube->type = RT_UNIT;
    cube->index = {0, 0};
    // Signal channel k is numbered 0x21 + k and lists only input k as its source. Inputs with
    // logic numbers a and b give channel 0x21 fed by a and 0x22 fed by b.
    for (size_t k = 0; k < inputs.size(); ++k)
        cube->signalchannel.push_back(Output(0x21 + static_cast<int>(k), {kHdmi}, {inputs[k].logicno}));
    cube->inport = std::move(inputs);
    for (int window = 1; window <= windows; ++window)
        cube->wndchannel.push_back(Output(window, {kHdmi}));
    return cube;
}

std::shared_ptr<PROCESSOR_RESOURCE> CollectionGraphTest::ProcessorRecord(const std::string& oid,
                                                                         const std::string& model,
                                                                         std::vector<SPATH_INPUT_DYNAMIC> inputs)
{
    auto processor = std::make_shared<PROCESSOR_RESOURCE>();
    processor->oid = oid;
    processor->type = RT_PROCESSOR;
    processor->model = model;
    processor->inport = std::move(inputs);
    return processor;
}

RESULT_STATUS CollectionGraphTest::CollectScope(const SPATH_SCOPE_SET& scope, const std::string& signal)
{
    return visitor.CollectSignalScopeRoads(roads, scope, avoided, passThrough, refused, steps, SignalTarget(signal));
}

RESULT_STATUS CollectionGraphTest::CollectTargets(const SPATH_TARGET_MAP& targets)
{
    // Targets are collected for signal S only, unlike scopes, which take any signal.
    return visitor.CollectSignalTargetRoads(targets, roads, avoided, passThrough, refused, steps, SignalTarget("S"));
}

SPATH_INPUT_DYNAMIC SignalInput(int channel, std::set<int> support, const std::string& signal, int outputCount)
{
    SPATH_INPUT_DYNAMIC input = Input(channel, std::move(support), {{signal, RT_SIGNAL, -1}});
    input.output_count = outputCount;
    return input;
}

std::string HopText(const std::string& device, int input, int output)
{
    // HopText("M", 1, 2) gives "M 1>2", and EndText("C", 3) gives "C:3".
    return device + ' ' + std::to_string(input) + '>' + std::to_string(output);
}

std::string EndText(const std::string& device, int channel)
{
    return device + ':' + std::to_string(channel);
}
