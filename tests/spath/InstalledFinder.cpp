/*
 * Runs the path finder as the server does, over a temporary work folder. SetUp points the app
 * environment and the exported work path at the folder. StartFromDatabase or StartFromMemory
 * install options, a store and host functions and initialise the finder. StopFinder resets the
 * singleton finder and visitor and makes a fresh resource manager. The text helpers render the
 * graph, rules, roads and switch plans as fixed strings that can be compared between runs. The
 * file-level work path and manager pointer are what the exported functions read, so they track the
 * fixture's state.
 */
#include "spath/InstalledFinder.h"

#include "core/diagnostics/DebugLogAgent.h"
#include "core/host/HostExports.h"
#include "core/options/AppEnvironment.h"
#include "core/options/ServerConfigPath.h"
#include "core/options/ServerOptions.h"
#include "model/archive/XmlTags.h"
#include "model/forms/RoadXml.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/rules/DeviceDefRules.h"
#include "spath/rules/IpVideoRules.h"
#include "store/database/ResourceDatabaseCreator.h"

#include <sqlite3.h>

#include <new>
#include <sstream>

namespace {

// Read by GetKOLMWorkPath, where an empty string means that no folder is exported.
std::string workPathExport;
// StopFinder points this at each new manager and TearDown clears it, so LookUpInManager always
// asks the current run's manager.
CZOLTResourceMgr* lookupManager = nullptr;

CDebugLogAgent* CreateAgent()
{
    return new (std::nothrow) CDebugLogAgent;
}

// What the program's export of the same name answers, over the manager of the test.
RESULT_STATUS LookUpInManager(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record)
{
    // Any nonzero detailed asks for the detailed record. With no manager or no record, the failure
    // code is answered.
    record = lookupManager ? lookupManager->GetResource(type, oid, detailed != 0) : nullptr;
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}

} // namespace

// The store finds Resource.db in the folder that the program exports; without a folder, in the current one.
extern "C" const char* GetKOLMWorkPath()
{
    return workPathExport.empty() ? nullptr : workPathExport.c_str();
}

void InstalledFinderTest::SetUp()
{
    // The previous paths are saved before InitAppEnvironment overwrites them, so that TearDown can
    // restore the process-wide environment for later tests.
    previousConfigPath_ = ServerConfigPath();
    previousWorkPath_ = AppEnvironment().workPath;
    previousOptionWorkPath_ = AppEnvironment().optionWorkPath;
    previousDatabasePath_ = AppEnvironment().databasePath;
    const std::string executable = folder.File("korvanel");
    InitAppEnvironment(executable, &PrepareResourceDatabase);
    InitWorkPath(executable);
    workPathExport = folder.Folder();
    // Calling StopFinder here creates the manager and managerStore_ that StartFromDatabase needs,
    // and it clears whatever earlier tests left in the singletons.
    StopFinder();
}

void InstalledFinderTest::TearDown()
{
    StopFinder();
    lookupManager = nullptr;
    workPathExport.clear();
    ServerConfigPath() = previousConfigPath_;
    AppEnvironment().workPath = previousWorkPath_;
    AppEnvironment().optionWorkPath = previousOptionWorkPath_;
    AppEnvironment().databasePath = previousDatabasePath_;
}

void InstalledFinderTest::Sql(const std::string& statements) const
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(AppEnvironment().databasePath.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it. The database is closed before
    // asserting, so a failing statement still closes it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

void InstalledFinderTest::WriteConfig(const std::string& items) const
{
    WriteFileBytes(ServerConfigPath(), "<serverconfig><config>" + items + "</config></serverconfig>");
}

RESULT_STATUS InstalledFinderTest::StartFromDatabase(bool lookUp)
{
    RegisterServerOptions();
    // The finder is initialised before the manager, so it is already set up when the manager's
    // init announces the stored resources.
    SetSPathResourceStore(managerStore_.get());
    if (lookUp)
        SetSPathHostFunctions({&CreateAgent, &LookUpInManager});
    // Using EXPECT rather than ASSERT still returns the manager's answer when the finder's init
    // fails.
    EXPECT_EQ(finder.Init(), RESULT_STATUS(MODULE_SPATH, 0));
    return manager_->Init();
}

void InstalledFinderTest::StartFromMemory(CFakeResourceStore& memory)
{
    RegisterServerOptions();
    SetSPathResourceStore(&memory);
    // The fake host serves look-ups from the same store and lives until StopFinder resets it.
    memoryHost_ = std::make_unique<CFakeHost>(memory);
    ASSERT_EQ(finder.Init(), RESULT_STATUS(MODULE_SPATH, 0));
    // Every record goes to the add observers in one list, in the map's key order, as if the
    // manager had just loaded them.
    std::list<ZOLT_RESOURCE_PTR> stored;
    for (const auto& [key, record] : memory.records)
        stored.push_back(record);
    CFakeResourceStore::Announce(memory.addObservers, stored);
}

void InstalledFinderTest::StopFinder()
{
    finder.Uninit();
    // Beyond Uninit, the flag, the registry, and the visitor's root device and device rules are
    // reset directly, so the next start begins from empty singletons.
    finder.initialised = false;
    finder.ruleRegistry.clear();
    visitor.rootDevice.reset();
    visitor.deviceRules.clear();
    memoryHost_.reset();
    SetSPathHostFunctions({});
    SetSPathResourceStore(nullptr);
    UnregisterServerOptions();
    // The old manager unloads its providers before it is replaced. The new store wraps the new
    // manager, and the look-up export is pointed at it.
    if (manager_)
        manager_->UnloadProviders();
    manager_ = std::make_unique<CZOLTResourceMgr>();
    managerStore_ = std::make_unique<CSPathManagerStore>(*manager_);
    lookupManager = manager_.get();
}

RESULT_STATUS InstalledFinderTest::FindRoads(const std::string& signal, const SPATH_SCOPE_SET& scope,
                                             SPATH_ROAD_LIST& roads)
{
    std::lock_guard<CSPathFinder> guard(finder);
    // A finder that is not running answers 0x1003 without searching.
    if (!finder.initialised)
        return RESULT_STATUS(MODULE_SERVER, 0x1003);
    return SPathFindRoutes({{signal, -1, 0, RT_SIGNAL}}, roads, scope, 0, 0);
}

void InstalledFinderTest::Occupy(const SPATH_ROAD_LIST& roads, SwitchPlan* plan, bool release)
{
    const SPATH_ROAD_POINTER_LIST pointers = RoadPointers(roads);
    std::lock_guard<CSPathFinder> guard(finder);
    ASSERT_TRUE(finder.initialised);
    if (release)
        SPathReleaseRoutes(pointers, plan);
    else
        SPathOccupyRoutes(pointers, plan);
}

std::string InstalledFinderTest::GraphText() const
{
    std::ostringstream text;
    for (const auto& [name, device] : visitor.devices) {
        if (device == visitor.rootDevice || device == visitor.ipVideoDevice)
            continue;
        text << name << " type " << device->type << " model '" << device->model << "'\n";
        // Each input lists its sources as name:channel. Each output prints its use count, its
        // current input and its per-input counts, for example "  out 1 use 1 from 1".
        for (const auto& [input, link] : device->inports) {
            text << "  in " << input << " <-";
            for (const SPATH_NODE& source : link.sources)
                text << ' ' << source.name << ':' << source.channel;
            text << '\n';
        }
        for (const auto& [output, link] : device->outports) {
            text << "  out " << output << " use " << link->useCount << " from " << link->currentInput;
            for (const auto& [input, count] : link->inputCounts)
                text << " [" << input << "]=" << count;
            text << '\n';
        }
    }
    return text.str();
}

std::string InstalledFinderTest::RuleText() const
{
    std::ostringstream text;
    for (const auto& [model, rule] : visitor.deviceRules) {
        text << "device rule " << model << '\n';
        // Only a rule of CDeviceDefRule type prints its use counts; any other device rule prints
        // just its model line.
        if (const auto* counting = dynamic_cast<const CDeviceDefRule*>(rule.get()))
            for (const auto& [source, targets] : counting->uses)
                for (const auto& [target, count] : targets)
                    text << "  " << source << " -> " << target << " x" << count << '\n';
    }
    for (const auto& [device, rule] : finder.ruleRegistry) {
        SPATH_MODEL_SET models;
        rule->ListModels(models, 0);
        text << "input rule " << device << " accepts";
        for (const std::string& model : models)
            text << ' ' << model;
        text << '\n';
        // Per-input stream counts are printed only for IP-video rules, each key shown as
        // key.second:key.first.
        if (const auto* streams = dynamic_cast<const CIpVideoRule*>(rule.get()))
            for (const auto& [input, keys] : streams->videoInputs)
                for (const auto& [key, count] : keys)
                    text << "  in " << input << " carries " << key.second << ':' << key.first << " x" << count << '\n';
    }
    return text.str();
}

std::string RoadsXml(const SPATH_ROAD_LIST& roads)
{
    // The roads are serialised from a copy, which leaves the caller's list as it was passed.
    SPATH_ROAD_LIST copy = roads;
    CXmlArchive writer("roads");
    writer.SerializeChildItemList(MakeXmlNvp(XmlTag::SpathRoad, copy), SaveRoad);
    return writer.ToString();
}

std::string RoadsText(const SPATH_ROAD_LIST& roads)
{
    std::ostringstream text;
    for (const SPATH_ROAD& road : roads) {
        text << road.src.oid;
        for (const SPATH_ROUTING& hop : road.routing)
            text << " > " << hop.oid << ' ' << hop.inport << '>' << hop.outport;
        text << " > " << road.dest.oid << ':' << road.dest.channel << '\n';
    }
    return text.str();
}

std::string PlanText(const SwitchPlan& plan)
{
    std::ostringstream text;
    // The maps print in the order matrix, interface, loop, and a null map is skipped.
    const std::pair<const char*, const SPATH_SWITCH_MAP*> maps[] = {
        {"matrix", plan.matrixSwitches}, {"interface", plan.interfaceSwitches}, {"loop", plan.loopSwitches}};
    for (const auto& [kind, switches] : maps) {
        if (!switches)
            continue;
        for (const auto& [device, outputs] : *switches)
            for (const auto& [output, inputs] : outputs)
                for (int input : inputs)
                    text << kind << ' ' << device << ' ' << input << '>' << output << '\n';
    }
    // Accepted inputs print only when both the outer pointer and the pointer it holds are set.
    if (plan.acceptedInputs && *plan.acceptedInputs)
        for (const auto& [device, inputs] : **plan.acceptedInputs)
            for (uint16_t input : inputs)
                text << "accepted " << device << ' ' << input << '\n';
    return text.str();
}
