#include "wall/support/FakeWallNeighbours.h"

#include "wall/support/FakePathFinder.h"
#include "wall/support/ScriptedParamLookup.h"

FakeWallNeighbours::FakeWallNeighbours()
    : finder(std::make_shared<CFakePathFinder>(journal)), paramLookup(std::make_shared<CScriptedParamLookup>())
{
}

WALL_NEIGHBOURS FakeWallNeighbours::Bind() const
{
    return {resources, cubeSdk, processors, finder, paramLookup};
}

ZOLT_RESOURCE_PTR CFakeResourceMgr::GetResource(int type, const std::string& oid)
{
    const auto found = records.find({type, oid});
    return found == records.end() ? nullptr : found->second;
}

void CFakeResourceMgr::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    addObservers[type].push_back(std::move(observer));
}

void CFakeResourceMgr::RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    modifyObservers[type].push_back(std::move(observer));
}

void CFakeResourceMgr::RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    deleteObservers[type].push_back(std::move(observer));
}

void CFakeResourceMgr::Put(ZOLT_RESOURCE_PTR record)
{
    const std::pair key{record->type, record->oid};
    records[key] = std::move(record);
}

size_t CFakeResourceMgr::ObserverCount() const
{
    size_t count = 0;
    for (const OBSERVERS* observers : {&addObservers, &modifyObservers, &deleteObservers}) {
        for (const auto& [type, list] : *observers)
            count += list.size();
    }
    return count;
}

void CFakeResourceMgr::Notify(OBSERVERS& observers, const ZOLT_RESOURCE_PTR& record)
{
    for (const auto& observer : observers[record->type])
        observer->Invoke({record});
}

RESULT_STATUS CFakeCubeSDK::Init()
{
    journal_.push_back("InitCubeSDK");
    return initStatus;
}

RESULT_STATUS CFakeCubeSDK::CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                                       const CUBE_RESOURCE_LIST& cubes)
{
    std::string line = "CreateWall " + key + " " + std::to_string(rows) + " " + std::to_string(columns) + " " +
                       std::to_string(master.x) + " " + std::to_string(master.y);
    for (const auto& cube : cubes)
        line += " " + cube->oid;
    journal_.push_back(line);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CFakeCubeSDK::DestroyCubeWall(const std::string& key)
{
    journal_.push_back("DestroyCubeWall " + key);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

void CFakeCubeSDK::UninitCubeSDK(int argument)
{
    journal_.push_back("UninitCubeSDK " + std::to_string(argument));
}

namespace {

void IgnoreEvent(CWall&, const std::string&, CProSdkMsg&) {}

} // namespace

void CFakeProcessorMgr::FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers)
{
    for (uint32_t code : {0x1000u, 0x2001u, 0x3000u})
        handlers[code] = IgnoreEvent;
}

void CFakeProcessorMgr::UnloadProcessorDrivers()
{
    journal_.push_back("UnloadProcessorDrivers");
}
