#pragma once

#include "core/ServerConfigScope.h"
#include "spath/RouteGraph.h"
#include "spath/graph/SPathBuilderTable.h"
#include "spath/graph/SPathFinder.h"

#include <memory>
#include <string>
#include <vector>

// Builders run on records over a fake store, and their nodes go into a fresh route graph.
class NodeBuilderTest : public RouteGraphTest {
protected:
    void TearDown() override;

    // Runs the builder, imports its nodes as one change and hands them back.
    SPathNodeList Import(SPathBuilder builder, const ZOLT_RESOURCE_PTR& record);
    // Input and output numbers of a graph device, in order; empty for an unknown device.
    std::vector<int> InputsOf(const std::string& device) const;
    std::vector<int> OutputsOf(const std::string& device) const;

    CSPathFinder& finder = CSPathFinder::GetInstance();
    ServerConfigScope config;
    CInstalledResourceStore installedStore{store};
};

template <class Record>
std::shared_ptr<Record> DeviceRecord(const std::string& oid, int type, const std::string& model)
{
    auto record = std::make_shared<Record>();
    record->oid = oid;
    record->type = type;
    record->model = model;
    return record;
}

// The node's channel numbers, in node order.
std::vector<int> Numbers(const std::vector<SPATH_INPUT_DYNAMIC>& channels);
std::vector<int> Numbers(const std::vector<SPATH_OUTPUT_STATIC>& channels);
std::vector<std::string> NodeNames(const SPathNodeList& nodes);
// The node of that name as a switch device; fails the test when there is none.
const SPathSwitchDevice& SwitchNodeNamed(const SPathNodeList& nodes, const std::string& name);
