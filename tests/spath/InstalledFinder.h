#pragma once

#include "spath/FakeHost.h"
#include "spath/SPathApi.h"
#include "spath/graph/SPathManagerStore.h"
#include "spath/graph/SPathVistor.h"
#include "store/manager/ZOLTResourceMgr.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// The finder driven from outside as the program drives it, over a work folder of its own: Resource.db made by
// the store's creation function with SERVERCONFIG.xml beside it, the rows of an installation written as plain
// SQL, the server options, then the finder and the resource manager started in the order of the server init.
// The same installation can also be handed to the finder through the in-memory store, for comparison.
class InstalledFinderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL statements on Resource.db.
    void Sql(const std::string& statements) const;
    // Writes SERVERCONFIG.xml with these items in its config element.
    void WriteConfig(const std::string& items) const;

    // The start-up steps: the server options, the finder over the resource manager (with host functions that
    // look resources up in it, unless lookUp is false), then the manager's own init, which announces every
    // stored resource. The answer of the manager's init.
    RESULT_STATUS StartFromDatabase(bool lookUp = true);
    // The same with the in-memory store: every record of the store is announced as the manager would.
    void StartFromMemory(CFakeResourceStore& memory);
    // Takes the finder down to what a new process has, with a new resource manager that has not started.
    void StopFinder();
    CZOLTResourceMgr& Manager() { return *manager_; }

    // A window's search from the signal to its display devices, as the walls run it: under the finder's lock
    // after checking that the finder runs.
    RESULT_STATUS FindRoads(const std::string& signal, const SPATH_SCOPE_SET& scope, SPATH_ROAD_LIST& roads);
    // Occupies (or releases) the roads under the finder's lock, recording the switches into the plan.
    void Occupy(const SPATH_ROAD_LIST& roads, SwitchPlan* plan, bool release = false);

    // The graph's devices but the two that every graph has, with their inputs' sources and their outputs' use.
    std::string GraphText() const;
    // The device rules' use maps and, per device with an input rule, the models it accepts.
    std::string RuleText() const;

    CSPathFinder& finder = CSPathFinder::GetInstance();
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    TempDir folder;

private:
    std::unique_ptr<CZOLTResourceMgr> manager_;
    std::unique_ptr<CSPathManagerStore> managerStore_;
    std::unique_ptr<CFakeHost> memoryHost_;
    std::string previousConfigPath_;
    std::string previousWorkPath_;
    std::string previousOptionWorkPath_;
    std::string previousDatabasePath_;
};

// The roads as the list "spathroad" of the road XML.
std::string RoadsXml(const SPATH_ROAD_LIST& roads);
// "<device> <in>><out>" per hop between "src" and "dest:channel", one road a line.
std::string RoadsText(const SPATH_ROAD_LIST& roads);
// The switch maps of the plan, one switch a line.
std::string PlanText(const SwitchPlan& plan);
