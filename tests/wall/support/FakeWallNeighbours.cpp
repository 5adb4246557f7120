#include "wall/support/FakeWallNeighbours.h"

#include "wall/DeviceResults.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/ScriptedParamLookup.h"

FakeWallNeighbours::FakeWallNeighbours()
    : finder(std::make_shared<CFakePathFinder>(journal)), paramLookup(std::make_shared<CScriptedParamLookup>()),
      broadcaster(std::make_shared<CCapturingBroadcaster>())
{
}

WALL_NEIGHBOURS FakeWallNeighbours::Bind() const
{
    return {resources, cubeSdk, processors, finder, paramLookup, broadcaster};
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

std::string CubeText(const CUBE_POSITION& cube)
{
    return std::to_string(cube.row) + "," + std::to_string(cube.column);
}

} // namespace

RESULT_STATUS CFakeCubeSDK::LoadChannelParam(const std::string& key, const CUBE_POSITION& cube, int channel,
                                             const PARAM_LIST& params, DEVICE_CMD_RESULT& result)
{
    std::string list;
    for (const XML_OID_VALUE& param : params)
        list += param.oid + "=" + param.value + ";";
    return Answer("LoadChannelParam " + key + " " + CubeText(cube) + " " + std::to_string(channel) + " " + list, result);
}

RESULT_STATUS CFakeCubeSDK::SwitchInner(const std::string& key, const CUBE_POSITION& cube, int handle, int innerKey,
                                        int channel, DEVICE_CMD_RESULT& result)
{
    return Answer("SwitchInner " + key + " " + CubeText(cube) + " " + std::to_string(handle) + " " +
                      std::to_string(innerKey) + " " + std::to_string(channel),
                  result);
}

RESULT_STATUS CFakeCubeSDK::SwitchLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int innerKey,
                                       DEVICE_CMD_RESULT& result)
{
    return Answer("SwitchLoop " + key + " " + CubeText(cube) + " " + std::to_string(inputKey) + " " +
                      std::to_string(innerKey),
                  result);
}

RESULT_STATUS CFakeCubeSDK::ReleaseInner(const std::string& key, const CUBE_POSITION& cube, int innerKey, int unread,
                                         DEVICE_CMD_RESULT& result)
{
    return Answer("ReleaseInner " + key + " " + CubeText(cube) + " " + std::to_string(innerKey) + " " +
                      std::to_string(unread),
                  result);
}

RESULT_STATUS CFakeCubeSDK::ReleaseLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int unread,
                                        DEVICE_CMD_RESULT& result)
{
    return Answer("ReleaseLoop " + key + " " + CubeText(cube) + " " + std::to_string(inputKey) + " " +
                      std::to_string(unread),
                  result);
}

RESULT_STATUS CFakeCubeSDK::GetSignalResolution(const std::string& cubeId, int inputSide, uint8_t typeCode,
                                                SIGNAL_RESOLUTION_INFO& info)
{
    journal_.push_back("GetSignalResolution " + cubeId + " " + std::to_string(inputSide) + " " +
                       std::to_string(typeCode));
    const auto found = resolutionClasses.find(cubeId);
    if (found == resolutionClasses.end())
        return RESULT_STATUS(MODULE_CUBESDK, 0x100C);
    info.resolutionClass = found->second;
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CFakeCubeSDK::Answer(const std::string& line, DEVICE_CMD_RESULT& result)
{
    journal_.push_back(line);
    result.action = line.substr(0, line.find(' '));
    result.type = 0x1007;
    result.status = slotStatus;
    return slotStatus;
}

namespace {

void IgnoreEvent(const std::string&, CProSdkMsg&) {}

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

RESULT_STATUS CFakeProcessorMgr::SwitchChannel(const std::string& processor, int channel, const std::set<int>& outputs,
                                               DEVICE_CMD_RESULT& result)
{
    return Answer("SwitchChannel", processor, channel, outputs, result);
}

RESULT_STATUS CFakeProcessorMgr::ReleaseChannel(const std::string& processor, int channel, const std::set<int>& values,
                                                DEVICE_CMD_RESULT& result)
{
    return Answer("ReleaseChannel", processor, channel, values, result);
}

RESULT_STATUS CFakeProcessorMgr::Answer(const std::string& operation, const std::string& processor, int channel,
                                        const std::set<int>& values, DEVICE_CMD_RESULT& result)
{
    std::string line = operation + " " + processor + " " + std::to_string(channel) + " ";
    for (int value : values)
        line += (line.back() == ' ' ? "" : ",") + std::to_string(value);
    journal_.push_back(line);
    if (scriptedStatuses.empty())
        return AnswerWithoutDriver(result);
    result.status = scriptedStatuses.front();
    scriptedStatuses.pop_front();
    return result.status;
}
