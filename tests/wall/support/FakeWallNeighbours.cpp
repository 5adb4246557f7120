/*
 * Supplies the wall's neighbours for tests: a resource store, the cube SDK, the processor manager
 * and the controllers, with helpers that filter the journal. Each fake writes one text line per
 * call into its journal and answers from what the test scripted. Cube and processor calls that
 * fill a DEVICE_CMD_RESULT go through their class's Answer, which journals the line and picks the
 * status from a queue, a per-operation map or a per-processor map. FakeWallNeighbours builds the
 * path finder, parameter lookup and broadcaster, and Bind hands every fake to a wall together with
 * the processor-event factory; tests then read the journal through JournalCalls or
 * JournalLinesWith.
 */
#include "wall/support/FakeWallNeighbours.h"

#include "store/provider/ResDB.h"
#include "wall/events/ProcessorEventHook.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/ScriptedParamLookup.h"
#include "wall/walls/DeviceResults.h"

#include <cstdio>

// The finder keeps a reference to this object's journal, so its lines land beside the others'
// lines.
FakeWallNeighbours::FakeWallNeighbours()
    : finder(std::make_shared<CFakePathFinder>(journal)), paramLookup(std::make_shared<CScriptedParamLookup>()),
      broadcaster(std::make_shared<CCapturingBroadcaster>())
{
}

// Lines come back in journal order; a line that matches several of the words is added once per
// word.
std::vector<std::string> JournalCalls(const CALL_JOURNAL& journal, std::initializer_list<std::string> words)
{
    std::vector<std::string> calls;
    for (const std::string& line : journal) {
        for (const std::string& word : words) {
            // rfind at 0 tests for a prefix, so "CommitBatch" matches "CommitBatch w1" and the
            // bare "CommitBatch" line, but "Commit" matches neither.
            if (line.rfind(word + " ", 0) == 0 || line == word)
                calls.push_back(line);
        }
    }
    return calls;
}

WALL_NEIGHBOURS FakeWallNeighbours::Bind() const
{
    // The shared pointers are copied, so the wall and the test see the same finder, lookup and
    // broadcaster.
    return {resources, cubeSdk, processors, finder, paramLookup, broadcaster, controllers, &MakeProcessorEventWalls};
}

ZOLT_RESOURCE_PTR CFakeResourceMgr::GetResource(int type, const std::string& oid)
{
    // An unknown (type, oid) answers nullptr.
    const auto found = records.find({type, oid});
    return found == records.end() ? nullptr : found->second;
}

void CFakeResourceMgr::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    // Observers are only kept here, per type and in registration order; Notify is what calls them.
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

ZOLT_RESOURCE_PTR CFakeResourceMgr::FindFirstResource(int type, const std::set<std::string>& texts)
{
    // Keys sort by type and then oid, and the empty oid sorts first, so the walk starts at the
    // type's first record and stops at the next type; the first match in oid order wins.
    for (auto found = records.lower_bound({type, std::string()}); found != records.end() && found->first.first == type;
         ++found) {
        if (HasAllExtraValues(found->second, texts))
            return found->second;
    }
    return nullptr;
}

bool CFakeResourceMgr::IsListedApplication(const std::string& command)
{
    return listedApplications.contains(command);
}

void CFakeResourceMgr::Put(ZOLT_RESOURCE_PTR record)
{
    // The key is read before the move empties record; a record with the same type and oid replaces
    // the old one.
    const std::pair key{record->type, record->oid};
    records[key] = std::move(record);
}

size_t CFakeResourceMgr::ObserverCount() const
{
    size_t count = 0;
    // Sums the observers of every kind and type.
    for (const OBSERVERS* observers : {&addObservers, &modifyObservers, &deleteObservers}) {
        for (const auto& [type, list] : *observers)
            count += list.size();
    }
    return count;
}

void CFakeResourceMgr::Notify(OBSERVERS& observers, const ZOLT_RESOURCE_PTR& record)
{
    // operator[] adds an empty list for a type without observers; each observer is called with a
    // one-element list.
    for (const auto& observer : observers[record->type])
        observer->Invoke({record});
}

RESULT_STATUS CFakeCubeSDK::Init()
{
    // Journals and answers the scripted initStatus.
    journal_.push_back("InitCubeSDK");
    return initStatus;
}

RESULT_STATUS CFakeCubeSDK::CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                                       const CUBE_RESOURCE_LIST& cubes)
{
    // E.g. "CreateWall w1 2 3 0 0 c1 c2": rows, columns, master x and y, then the cube oids in
    // list order.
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
    // Row then column, e.g. "1,2".
    return std::to_string(cube.row) + "," + std::to_string(cube.column);
}

} // namespace

RESULT_STATUS CFakeCubeSDK::LoadChannelParam(const std::string& key, const CUBE_POSITION& cube, int channel,
                                             const PARAM_LIST& params, DEVICE_CMD_RESULT& result)
{
    std::string list;
    for (const XML_OID_VALUE& param : params)
        list += param.oid + "=" + param.value + ";";
    // Each parameter is written as "oid=value;", e.g. "LoadChannelParam w1 1,2 3 a=1;b=2;".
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

namespace {

std::string CubesText(const std::list<CUBE_POSITION>& cubes)
{
    std::string text;
    for (const CUBE_POSITION& cube : cubes)
        text += " " + CubeText(cube);
    return text;
}

} // namespace

RESULT_STATUS CFakeCubeSDK::WinImageActive(const std::string& key, int handle, bool active,
                                           const std::list<CUBE_POSITION>& cubes, DEVICE_CMD_RESULT& result)
{
    // The flag picks the operation word, so a status can be scripted for WinImageActive or
    // WinImageStop separately.
    return Answer(std::string(active ? "WinImageActive " : "WinImageStop ") + key + " " + std::to_string(handle) +
                      CubesText(cubes),
                  result);
}

RESULT_STATUS CFakeCubeSDK::WinImageSetTop(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                           DEVICE_CMD_RESULT& result)
{
    return Answer("WinImageSetTop " + key + " " + std::to_string(handle) + CubesText(cubes), result);
}

RESULT_STATUS CFakeCubeSDK::WinImageShow(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                         DEVICE_CMD_RESULT& result)
{
    return Answer("WinImageShow " + key + " " + std::to_string(handle) + CubesText(cubes), result);
}

RESULT_STATUS CFakeCubeSDK::BeginCubeBatch(const std::string& key, int replace)
{
    journal_.push_back("BeginCubeBatch " + key + " " + std::to_string(replace));
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CFakeCubeSDK::CommitBatch(const std::string& key)
{
    journal_.push_back("CommitBatch " + key);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CFakeCubeSDK::CloseLspWnd(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                        DEVICE_CMD_RESULT& result)
{
    return Answer("CloseLspWnd " + key + " " + std::to_string(handle) + CubesText(cubes), result);
}

RESULT_STATUS CFakeCubeSDK::CloseAllLspWnd(const std::string& key, DEVICE_CMD_RESULT& result)
{
    return Answer("CloseAllLspWnd " + key, result);
}

RESULT_STATUS CFakeCubeSDK::CommitCubeBatch(const std::string& key, bool synchronise, CUBE_POSITION_SET&)
{
    // Journaled under the name CommitBatch uses, with synchronise as 0 or 1, so a search for
    // "CommitBatch" finds both kinds of line.
    journal_.push_back("CommitBatch " + key + " " + std::to_string(synchronise));
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CFakeCubeSDK::SetSignal(const std::string& key, const CUBE_POSITION& cube, uint8_t positionByte,
                                      uint8_t input, bool takeOver, bool channelData, int handle,
                                      DEVICE_CMD_RESULT& result)
{
    // The result carries the scripted status while the call itself always returns success.
    Answer("SetSignal " + key + " " + CubeText(cube) + " " + std::to_string(positionByte) + " " +
               std::to_string(input) + " " + std::to_string(takeOver) + " " + std::to_string(channelData) + " " +
               std::to_string(handle),
           result);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

namespace {

std::string WindowText(const std::string& operation, const std::string& key, int handle, const WND_RECT& rect)
{
    return operation + " " + key + " " + std::to_string(handle) + " " + std::to_string(rect.left) + "," +
           std::to_string(rect.top) + "," + std::to_string(rect.width) + "," + std::to_string(rect.height);
}

std::string PiecesText(const CUBE_INPUT_LIST& pieces)
{
    std::string text;
    for (const CUBE_INPUT& piece : pieces)
        text += " " + CubeText(piece.cube) + ":" + std::to_string(piece.inputCode) + ":" +
                std::to_string(piece.hasParams);
    return text;
}

} // namespace

RESULT_STATUS CFakeCubeSDK::SetWndPosition(const std::string& key, int& handle, WND_RECT& rect,
                                           const CUBE_INPUT_LIST& pieces, int mode, int resolutionClass,
                                           DEVICE_CMD_RESULT& result)
{
    // E.g. "SetWndPosition w1 5 0,0,100,100 1,2:3:1 0 2"; handle and rect are left as given.
    return Answer(WindowText("SetWndPosition", key, handle, rect) + PiecesText(pieces) + " " + std::to_string(mode) +
                      " " + std::to_string(resolutionClass),
                  result);
}

RESULT_STATUS CFakeCubeSDK::MoveLspWnd(const std::string& key, int handle, WND_RECT& rect,
                                       const std::list<CUBE_POSITION>& coveredBefore, const CUBE_INPUT_LIST& pieces,
                                       int resolutionClass, DEVICE_CMD_RESULT& result)
{
    std::string line = WindowText("MoveLspWnd", key, handle, rect);
    for (const CUBE_POSITION& cube : coveredBefore)
        line += " " + CubeText(cube);
    // The cubes covered before the move come before "->" and the new pieces after it.
    const RESULT_STATUS status =
        Answer(line + " ->" + PiecesText(pieces) + " " + std::to_string(resolutionClass), result);
    // On failure the caller's rect is zeroed; on success it takes movedRect if one is set and
    // otherwise stays as passed.
    if (status.Failed())
        rect = WND_RECT{};
    else if (movedRect)
        rect = *movedRect;
    return status;
}

RESULT_STATUS CFakeCubeSDK::Answer(const std::string& line, DEVICE_CMD_RESULT& result)
{
    journal_.push_back(line);
    // The action is the line's first word, e.g. "SwitchInner" for "SwitchInner w1 1,2 4 5 0".
    result.action = line.substr(0, line.find(' '));
    result.type = 0x1007;
    const auto scripted = operationStatuses.find(result.action);
    // A status scripted for the action wins over slotStatus, which every other action gets.
    result.status = scripted == operationStatuses.end() ? slotStatus : scripted->second;
    return result.status;
}

namespace {

void IgnoreEvent(const std::string&, CProSdkMsg&) {}

} // namespace

void CFakeProcessorMgr::FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers)
{
    // These three codes get a handler that does nothing, so events posted under them are accepted
    // and dropped.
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

namespace {

std::string Hex(uint32_t value)
{
    char text[16];
    // Upper-case hex with no padding, e.g. 255 gives "0xFF"; a 32-bit value needs at most 11 bytes
    // of the 16.
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string RectText(const WND_RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.width) + "," +
           std::to_string(rect.height);
}

std::string MapText(const PROCESSOR_PARAMS& params)
{
    std::string text;
    for (const auto& [key, value] : params)
        text += key + "=" + value + ";";
    return text;
}

std::string ListText(const PARAM_LIST& list)
{
    std::string text;
    for (const XML_OID_VALUE& item : list)
        text += item.oid + "=" + item.value + ";";
    return text;
}

std::string NumbersText(const std::set<int>& values)
{
    std::string text;
    // A set iterates in ascending order, so {5,1,3} gives "1,3,5".
    for (int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

} // namespace

RESULT_STATUS CFakeProcessorMgr::OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style,
                                            int handle, int windowType, const PROCESSOR_PARAMS& params,
                                            DEVICE_CMD_RESULT& result)
{
    // E.g. "OpenWindow P1 0,0,100,100 0x10 7 1 a=1;"; the processor name is the second word, which
    // Answer uses to look up a status.
    return Answer("OpenWindow " + processor + " " + RectText(rect) + " " + Hex(style) + " " + std::to_string(handle) +
                      " " + std::to_string(windowType) + " " + MapText(params),
                  result);
}

RESULT_STATUS CFakeProcessorMgr::MoveWindow(const std::string& processor, int handle, const WND_RECT& rect,
                                            uint32_t style, int windowType, const PROCESSOR_PARAMS& params,
                                            DEVICE_CMD_RESULT& result)
{
    return Answer("MoveWindow " + processor + " " + std::to_string(handle) + " " + RectText(rect) + " " + Hex(style) +
                      " " + std::to_string(windowType) + " " + MapText(params),
                  result);
}

RESULT_STATUS CFakeProcessorMgr::CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result)
{
    return AnswerClose(processor, "CloseWindow " + processor + " " + std::to_string(handle), result);
}

RESULT_STATUS CFakeProcessorMgr::CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result)
{
    return AnswerClose(processor, "CloseAllWindows " + processor, result);
}

RESULT_STATUS CFakeProcessorMgr::AddProcessor(const std::string& driver, const std::string& processor,
                                              const std::string& params)
{
    journal_.push_back("AddProcessor " + driver + " " + processor + " " + params);
    // Journals and always returns 0x1001 under the server module, whatever the arguments.
    return RESULT_STATUS(MODULE_SERVER, 0x1001);
}

void CFakeProcessorMgr::RemoveProcessor(const std::string& processor)
{
    journal_.push_back("RemoveProcessor " + processor);
}

RESULT_STATUS CFakeProcessorMgr::AnswerClose(const std::string& processor, const std::string& line,
                                             DEVICE_CMD_RESULT& result)
{
    // A close status scripted for the processor takes precedence, and then neither the scripted
    // queue nor processorStatuses is consulted.
    const auto scripted = closeStatuses.find(processor);
    if (scripted == closeStatuses.end())
        return Answer(line, result);
    journal_.push_back(line);
    result.status = scripted->second;
    return result.status;
}

RESULT_STATUS CFakeProcessorMgr::BeginBatch()
{
    journal_.push_back("BeginBatch");
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CFakeProcessorMgr::EndBatch(bool flag)
{
    journal_.push_back("EndBatch " + std::to_string(flag));
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CFakeProcessorMgr::OpenWindowEx(const std::string& processor, const WND_RECT& rect, uint32_t style,
                                              int handle, int windowType, const PROCESSOR_PARAMS& params,
                                              DEVICE_CMD_RESULT& result)
{
    return Answer("OpenWindowEx " + processor + " " + RectText(rect) + " " + Hex(style) + " " +
                      std::to_string(handle) + " " + std::to_string(windowType) + " " + MapText(params),
                  result);
}

RESULT_STATUS CFakeProcessorMgr::SetSignalParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                                 DEVICE_CMD_RESULT& result)
{
    return Answer("SetSignalParams " + processor + " " + MapText(params), result);
}

RESULT_STATUS CFakeProcessorMgr::CallDriversEnd(int32_t value, bool flag)
{
    journal_.push_back("CallDriversEnd " + std::to_string(value) + " " + std::to_string(flag));
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CFakeProcessorMgr::SetWindowParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                                 const PARAM_LIST& list, DEVICE_CMD_RESULT& result)
{
    return Answer("SetWindowParams " + processor + " " + MapText(params) + " " + ListText(list), result);
}

RESULT_STATUS CFakeProcessorMgr::SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style,
                                                    int windowType, const PROCESSOR_PARAMS& params, PARAM_LIST& pairs,
                                                    DEVICE_CMD_RESULT& result)
{
    const RESULT_STATUS status = Answer("SendUserDefinedMsg " + processor + " " + std::to_string(handle) + " " +
                                            Hex(style) + " " + std::to_string(windowType) + " " + MapText(params) +
                                            " " + ListText(pairs),
                                        result);
    // Only on code 0 does the caller's list gain the pair "SVR.NoUserDefinedMsg" with an empty
    // value.
    if (status.code == 0)
        pairs.push_back({"SVR.NoUserDefinedMsg", ""});
    return status;
}

RESULT_STATUS CFakeProcessorMgr::WinImageStop(const std::string& processor, int handle, int windowType,
                                              int collectChannel, bool active, int signalType, uint32_t& style,
                                              bool sendAnyway, DEVICE_CMD_RESULT& result)
{
    return Answer("WinImageStop " + processor + " " + std::to_string(handle) + " " + std::to_string(windowType) + " " +
                      std::to_string(collectChannel) + " " + std::to_string(active) + " " +
                      std::to_string(signalType) + " " + Hex(style) + " " + std::to_string(sendAnyway),
                  result);
}

RESULT_STATUS CFakeProcessorMgr::WinImageSetTop(const std::string& processor, int handle, uint32_t& style,
                                                int windowType, int signalType, DEVICE_CMD_RESULT& result)
{
    return Answer("WinImageSetTop " + processor + " " + std::to_string(handle) + " " + Hex(style) + " " +
                      std::to_string(windowType) + " " + std::to_string(signalType),
                  result);
}

bool CFakeProcessorMgr::ShowAllWin(const std::string& processor)
{
    // Answers from showAllProcessors and writes no journal line.
    return showAllProcessors.count(processor) != 0;
}

RESULT_STATUS CFakeProcessorMgr::ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result)
{
    return Answer("ShowAllWindows " + processor, result);
}

RESULT_STATUS CFakeProcessorMgr::ReleaseSignalChannels(const SPATH_ACCEPTED_MAP& channels, DEVICE_CMD_RESULT&)
{
    std::string line = "ReleaseSignalChannels ";
    for (const auto& [processor, numbers] : channels)
        line += processor + ":" + NumbersText(std::set<int>(numbers.begin(), numbers.end())) + ";";
    journal_.push_back(line);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CFakeProcessorMgr::SetAudioParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                                DEVICE_CMD_RESULT& result)
{
    return Answer("SetAudioParams " + processor + " " + MapText(params), result);
}

namespace {

std::string ControllerLine(const char* operation, const INNER_ZOLT_WINDOW& window, const SPATH_SWITCH_MAP& map)
{
    // E.g. "SwitchControllers 7 M1:2=1,3;" for window 7 switching channel 2 of M1 to 1 and 3.
    std::string line = std::string(operation) + " " + std::to_string(window.id) + " ";
    for (const auto& [device, channels] : map) {
        for (const auto& [channel, values] : channels)
            line += device + ":" + std::to_string(channel) + "=" + NumbersText(values) + ";";
    }
    return line;
}

} // namespace

void CFakeControllers::AddFailures(const SPATH_SWITCH_MAP& map, DEVICE_FAILURES& failures) const
{
    for (const auto& [device, channels] : map) {
        // One failure per failing device in the map, however many of its channels are listed.
        if (const auto failing = failingDevices.find(device); failing != failingDevices.end())
            failures.push_back(failing->second);
    }
}

RESULT_STATUS CFakeControllers::Release(const SPATH_SWITCH_MAP& releases, const INNER_ZOLT_WINDOW& window,
                                        DEVICE_FAILURES& failures)
{
    journal_.push_back(ControllerLine("ReleaseControllers", window, releases));
    AddFailures(releases, failures);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CFakeControllers::Switch(const SPATH_SWITCH_MAP& switches, const INNER_ZOLT_WINDOW& window,
                                       int32_t& delay, DEVICE_FAILURES& failures)
{
    journal_.push_back(ControllerLine("SwitchControllers", window, switches));
    AddFailures(switches, failures);
    // Each call takes the next queued delay; once the queue is empty, switchDelay is used.
    delay = switchDelay;
    if (!switchDelays.empty()) {
        delay = switchDelays.front();
        switchDelays.pop_front();
    }
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CFakeProcessorMgr::Answer(const std::string& operation, const std::string& processor, int channel,
                                        const std::set<int>& values, DEVICE_CMD_RESULT& result)
{
    // E.g. "SwitchChannel P1 3 1,2" for outputs 1 and 2 of channel 3.
    return Answer(operation + " " + processor + " " + std::to_string(channel) + " " + NumbersText(values), result);
}

RESULT_STATUS CFakeProcessorMgr::Answer(const std::string& line, DEVICE_CMD_RESULT& result)
{
    journal_.push_back(line);
    // A non-empty queue answers first, one status per call, whatever the processor; otherwise the
    // processor decides.
    if (scriptedStatuses.empty()) {
        // The processor is the second word. In "CloseAllWindows P1" there is no second space, so
        // find returns npos, the length overshoots, and substr takes the rest: "P1".
        const size_t start = line.find(' ') + 1;
        const auto byProcessor = processorStatuses.find(line.substr(start, line.find(' ', start) - start));
        // A processor with no scripted status is answered as one without a driver.
        if (byProcessor == processorStatuses.end())
            return AnswerWithoutDriver(result);
        result.status = byProcessor->second;
        return result.status;
    }
    result.status = scriptedStatuses.front();
    scriptedStatuses.pop_front();
    return result.status;
}

std::vector<std::string> JournalLinesWith(const CALL_JOURNAL& journal, const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
        // Matches the text anywhere in a line, unlike JournalCalls, which matches the first word
        // only.
        if (line.find(text) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}
