#include "spath/RouteGraph.h"

#include "spath/graph/SPathFinder.h"

void RouteGraphTest::SetUp()
{
    // The root preview device is made once per process; a test starts as a new process would.
    visitor.Reset();
    visitor.rootDevice.reset();
    visitor.Init();
}

void RouteGraphTest::TearDown()
{
    visitor.Reset();
    visitor.rootDevice.reset();
    host.reset();
    CSPathFinder::GetInstance().debugLog.reset();
}

void RouteGraphTest::Update(std::unique_ptr<SPathDevice> node)
{
    SPathNodeList list;
    list.push_back(std::move(node));
    visitor.UpdateNodes(list);
}

std::shared_ptr<CSPathDevice> RouteGraphTest::Device(const std::string& name) const
{
    return visitor.FindDevice(name);
}

std::vector<std::pair<std::string, int>> RouteGraphTest::Sources(const std::string& device, int input) const
{
    std::vector<std::pair<std::string, int>> sources;
    const std::shared_ptr<CSPathDevice> found = Device(device);
    if (inport_link_channel* link = found ? found->FindInportLink(input) : nullptr)
        for (const SPATH_NODE& source : link->sources)
            sources.emplace_back(source.name, source.channel);
    return sources;
}

namespace {

template <class Channel>
Channel MakeChannel(int channel, std::set<int> support)
{
    Channel made;
    made.logicno = channel;
    made.support = std::move(support);
    return made;
}

} // namespace

SPATH_INPUT_DYNAMIC Input(int channel, std::set<int> support, std::list<SPATH_HEADWATER> headwater)
{
    auto input = MakeChannel<SPATH_INPUT_DYNAMIC>(channel, std::move(support));
    input.headwater = std::move(headwater);
    return input;
}

SPATH_OUTPUT_STATIC Output(int channel, std::set<int> support, std::set<int> availableInputs)
{
    auto output = MakeChannel<SPATH_OUTPUT_STATIC>(channel, std::move(support));
    output.availableinput = std::move(availableInputs);
    return output;
}

std::unique_ptr<MySPathDevice<SPathMatrix>> MatrixNode(const std::string& oid,
                                                       std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                       std::vector<SPATH_OUTPUT_STATIC> outputs)
{
    auto node = std::make_unique<MySPathDevice<SPathMatrix>>("M-1", oid);
    node->ownInputs = std::move(inputs);
    node->ownOutputs = std::move(outputs);
    return node;
}

std::unique_ptr<MySPathDevice<SPathSwitchDevice>> SwitchNode(const std::string& oid, int type,
                                                             std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                             std::vector<SPATH_OUTPUT_STATIC> outputs)
{
    auto node = std::make_unique<MySPathDevice<SPathSwitchDevice>>("", oid, type);
    node->ownInputs = std::move(inputs);
    node->ownOutputs = std::move(outputs);
    return node;
}
