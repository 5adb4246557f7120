/*
 * Gives each test a fresh state of the singleton visitor: SetUp and TearDown reset its nodes and
 * root device. The helpers push a single node through UpdateNodes, look devices up by name and
 * list an input's sources.
 */
#include "spath/RouteGraph.h"

#include "spath/graph/SPathFinder.h"

void RouteGraphTest::SetUp()
{
    // The root preview device is made once per process; a test starts as a new process would.
    visitor.Reset();
    // Reset leaves the root device in place, so it is dropped here before Init runs.
    visitor.rootDevice.reset();
    visitor.Init();
}

void RouteGraphTest::TearDown()
{
    visitor.Reset();
    visitor.rootDevice.reset();
    host.reset();
    // The finder singleton's debug log is dropped as well, so nothing from this test carries into
    // the next.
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
    // A missing device or input gives an empty list.
    if (inport_link_channel* link = found ? found->FindInportLink(input) : nullptr)
        for (const SPATH_NODE& source : link->sources)
            sources.emplace_back(source.name, source.channel);
    return sources;
}
