#pragma once

#include "spath/FakeHost.h"
#include "spath/RouteNodes.h"
#include "spath/graph/SPathVistor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// A fresh route graph per test, as at the start of the process, with host functions over a fake store.
class RouteGraphTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Imports the nodes as one resource change.
    template <class... Node>
    void Add(std::unique_ptr<Node>... nodes)
    {
        SPathNodeList list;
        (list.push_back(std::move(nodes)), ...);
        visitor.AddNodes(list);
    }
    void Update(std::unique_ptr<SPathDevice> node);
    std::shared_ptr<CSPathDevice> Device(const std::string& name) const;
    // The (name, channel) pairs of an input's sources.
    std::vector<std::pair<std::string, int>> Sources(const std::string& device, int input) const;

    CSPathVistor& visitor = CSPathVistor::GetInstance();
    CFakeResourceStore store;
    std::unique_ptr<CFakeHost> host = std::make_unique<CFakeHost>(store);
};
