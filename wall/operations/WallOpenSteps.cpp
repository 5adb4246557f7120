/*
 * Drives the devices when a window opens on a wall. For a processor window, each processor part
 * gets picture-grid parameters and an OpenWindow command on its own processor and on its terminals
 * wherever the window covers their output. A resourced window that adds a picture sends one signal
 * per part with OpenWindowEx. A cube window sets the signal of each unit-interface input its roads
 * use and then places the window. Every device command appends a result entry to the working set's
 * status tree. The window's grid, type and style are shared by the steps and changed as the parts
 * are walked.
 */
#include "model/helpers/PictureGrid.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/stages/CubeSteps.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/stages/ProcessorPlacement.h"
#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/ProcessorParams.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowScoped.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The style a window is opened with: shown and active when it has none.
void SetDefaultStyle(INNER_ZOLT_WINDOW& window)
{
    // Only the unset style is replaced; an explicit style, even one without the shown bit, is kept
    // as it is.
    if (window.style == WINDOW_STYLE_NOT_SET)
        window.style = WINDOW_STYLE_SHOWN | WINDOW_STYLE_ACTIVE;
}

// The window's picture grid on the part; answers the signal count, which an IP-video part without signal blocks
// takes from its sources.
int SplitPictures(int count, const WND_PROCESSOR_PART& part, INNER_ZOLT_WINDOW& window)
{
    // A part with a decollator always gets a 2x2 grid and returns the count it was given, skipping
    // the IP-video fallback below.
    if (part.decollator) {
        window.rowscreen = 2;
        window.columnscreen = 2;
        return count;
    }
    // Example: an IP-video part with 0 signal blocks and 3 entries in its source map answers 3 and
    // gets the grid GetPictureGrid picks for 3.
    if (count == 0 && part.signalType == ST_IPVIDEO)
        count = static_cast<int>(part.sourceMap.size());
    // With a count of 0 the window keeps the rows and columns it already had.
    if (count > 0)
        GetPictureGrid(count, window.columnscreen, window.rowscreen);
    // A processor shows at most four pictures of a window.
    if (part.deviceType == RT_PROCESSOR && window.rowscreen * window.columnscreen > 1) {
        // A 1x1 grid stays, while a larger one such as 3x3 for nine signals becomes 2x2; the count
        // written later is then capped at 4.
        window.rowscreen = 2;
        window.columnscreen = 2;
    }
    return count;
}

// Writes the grid and the signal count as decimal strings into the parameters passed with the
// part's processor commands.
void WritePictureParams(PROCESSOR_PARAMS& params, int rows, int columns, int signalCount)
{
    params["row-screen"] = std::to_string(rows);
    params["column-screen"] = std::to_string(columns);
    params["signal-count"] = std::to_string(signalCount);
}

// The window type that the part's signal makes, and the delay its opening needs.
int OpenedWindowType(int signalType, const CWallOptions& options, int32_t& delay)
{
    switch (signalType) {
    case ST_IPVIDEO:
        delay = options.IpVideoDefTimeout();
        return WT_DNP;
    case ST_VLINK:
        delay = options.VlinkDefTimeout();
        return WT_DVP;
    case ST_APP:
        delay = options.AppDefTimeout();
        return WT_DAP;
    default:
        // Any other signal type adds nothing to the caller's delay sum.
        delay = 0;
        return WT_DSP;
    }
}

// Adds a processor-typed result under the given command name to the working set's status tree and
// returns it for the device call to fill in.
DEVICE_CMD_RESULT& AppendProcessorResult(INNER_ZOLT_WINDOW_SCOPED& workingSet, const char* command,
                                         const std::string& processor)
{
    return AppendDeviceResult(workingSet.statusTree->statustree, command, processor, kProcessorResultType);
}

} // namespace

// Opens the window part by part. delaySum grows by the default timeout of each part that actually
// opens, so a window spanning two IP-video processors adds the IP-video timeout twice.
void CWall::OpenProcessorWindow(int32_t& delaySum, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    IWallProcessorMgr& processors = *neighbours_.processors;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    // The overall status starts as success, and each device outcome is written to the result
    // appended for its command.
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
    SetDefaultStyle(window);
    // Opened hidden; the staged change shows the window later.
    const uint32_t style = static_cast<uint32_t>(window.style) & ~static_cast<uint32_t>(WINDOW_STYLE_SHOWN);
    // Fills the working set's processor parts from the window's roads and parameter file, and the
    // loop below walks them.
    BuildProcessorParts(owner_, nullptr, workingSet.signalChannels.get(), window.spathroad, true, window.paramfile,
                        workingSet.processorParts);
    for (auto& [name, part] : workingSet.processorParts) {
        const int blocks = MakeProcessorPartParams(owner_, window.spathroad, part, part.terminals, part.params);
        // SplitPictures may change the window's grid, so rows and columns are read after it, and
        // each later part starts from the grid the earlier one left.
        const int count = SplitPictures(blocks, part, window);
        const int pictures = window.rowscreen * window.columnscreen;
        // The written signal count never exceeds the cells: 5 signals on a 2x2 grid write 4.
        WritePictureParams(part.params, window.rowscreen, window.columnscreen, std::min(pictures, count));
        // When no rectangle is found on this output, a default WND_RECT is used and goes through
        // the same HasArea test.
        const WND_RECT rect = RectOnProcessorOutput(*this, part.processor, window.wndrect).value_or(WND_RECT{});
        // The OpenWindow result is appended whether or not the part opens, so every part leaves
        // one entry.
        DEVICE_CMD_RESULT& result = AppendProcessorResult(workingSet, "OpenWindow", part.processor);
        if (HasArea(rect)) {
            int32_t delay = 0;
            // Each opened part overwrites the window's type, so the last opened part's signal
            // decides the type used by OpenOnTerminals and by later parts.
            window.type = OpenedWindowType(part.signalType, owner_.Options(), delay);
            delaySum += delay;
            processors.OpenWindow(part.processor, rect, style, window.devhandle, window.type, part.params, result);
        } else {
            // Off this processor's area: an IP-video processor still decodes the signals for its terminals.
            if (count > 0 && part.signalType == ST_IPVIDEO)
                processors.SetSignalParams(part.processor, part.params,
                                           AppendProcessorResult(workingSet, "SetSignalParams", part.processor));
            // The part is not opened on its own processor, but its terminals are still tried
            // below.
            part.notOpened = true;
        }
        // Terminals get the same hidden style after the part's own processor is handled.
        OpenOnTerminals(style, part, workingSet);
    }
}

// Opens the window on each terminal processor of the part whose output the window covers, using
// the type the part set. An IP-video "signal" parameter is held back during these calls and put
// back after them.
void CWall::OpenOnTerminals(uint32_t style, WND_PROCESSOR_PART& part, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    const INNER_ZOLT_WINDOW& window = *workingSet.window;
    // The further processors of an IP-video part show the picture without decoding the signals again.
    std::string signal;
    if (part.signalType == ST_IPVIDEO) {
        const auto found = part.params.find("signal");
        if (found != part.params.end()) {
            signal = found->second;
            part.params.erase(found);
        }
    }
    for (auto& [name, terminal] : part.terminals) {
        const WND_RECT rect = RectOnProcessorOutput(*this, terminal.processor, window.wndrect).value_or(WND_RECT{});
        // Every terminal gets a result entry, whether it opens or not.
        DEVICE_CMD_RESULT& result = AppendProcessorResult(workingSet, "OpenWindow", terminal.processor);
        if (HasArea(rect))
            neighbours_.processors->OpenWindow(terminal.processor, rect, style, window.devhandle, window.type,
                                               part.params, result);
    }
    if (!signal.empty())
        part.params["signal"] = signal;
}

// A working set that adds a picture opens only that one signal on each part; any other working set
// goes straight to ApplyResourcedWindow.
void CWall::ResourceWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, std::map<std::string, int>& counts)
{
    auto* added = dynamic_cast<NEW_ZOLT_WINDOW_SCOPED*>(&workingSet);
    if (added && added->addPicture && added->sourceRecord) {
        INNER_ZOLT_WINDOW& window = *workingSet.window;
        // Parts are built here without signal channels, unlike in OpenProcessorWindow.
        BuildProcessorParts(owner_, nullptr, nullptr, window.spathroad, true, window.paramfile,
                            workingSet.processorParts);
        workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
        const SPATH_ENDPOINT source = MakeEndpoint(added->sourceRecord->oid, added->sourceRecord->type, -1);
        for (auto& [name, part] : workingSet.processorParts) {
            MakeSingleSignalParams(owner_, part.params, window.spathroad, part, part.terminals, added->pictureIndex,
                                   source);
            // The window keeps its grid, and one signal is announced.
            WritePictureParams(part.params, window.rowscreen, window.columnscreen, 1);
            DEVICE_CMD_RESULT& result = AppendProcessorResult(workingSet, "OpenWindowEx", part.processor);
            const WND_RECT rect = RectOnProcessorOutput(*this, part.processor, window.wndrect).value_or(WND_RECT{});
            if (HasArea(rect))
                neighbours_.processors->OpenWindowEx(part.processor, rect, static_cast<uint32_t>(window.style),
                                                     window.devhandle, window.type, part.params, result);
        }
        // With a picture index of 1 or more the picture step is all; with 0 or less the window
        // also goes through ApplyResourcedWindow.
        if (added->pictureIndex >= 1)
            return;
    }
    ApplyResourcedWindow(*this, workingSet, counts);
}

void CWall::OpenCubeWindow(CUBE_INPUT_SET& cubeInputs, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    std::list<DEVICE_CMD_RESULT>& results = workingSet.statusTree->statustree;
    // Inputs already collected are reused, so a repeated call keeps the cube positions.
    if (workingSet.cubeInputs.empty()) {
        workingSet.cubePositions.clear();
        // The parameter files stored for the cube inputs that the window switches are loaded with it.
        std::map<std::string, int> lookups = OneLookupPerCubeDevice(window.spathroad);
        CollectCubeInputs(owner_, workingSet.cubeInputs, workingSet.resolutionClass, window.spathroad,
                          window.paramfile, workingSet.channelParams, lookups, &workingSet.innerSwitches,
                          workingSet.cubePositions, nullptr);
    }
    SetDefaultStyle(window);
    CUBE_INPUT_SET ownInputs;
    for (const SPATH_ROAD& road : window.spathroad) {
        for (const SPATH_ROUTING& hop : road.routing) {
            if (hop.type != RT_UNITINTERFACE)
                continue;
            // The cube comes from the whole input port and the input number from its low byte; for
            // example, inport 0x0105 gives input 5.
            const CUBE_POSITION cube = CubePositionOfInput(static_cast<uint32_t>(hop.inport));
            const int input = hop.inport & 0xFF;
            // own is true when the window's collected inputs include this cube.
            const bool own = std::any_of(workingSet.cubeInputs.begin(), workingSet.cubeInputs.end(),
                                         [&](const CUBE_INPUT& entry) { return entry.cube == cube; });
            // A loop input feeds only its own cube, and every window of the pass on that cube shares it.
            if (hop.inportoutput == ST_LOOP && !own)
                continue;
            // Non-loop inputs of the window's own cubes are kept per call in ownInputs. Loop
            // inputs and inputs on other cubes go into the caller's cubeInputs, which the whole
            // pass shares.
            CUBE_INPUT_SET& remembered = own && hop.inportoutput != ST_LOOP ? ownInputs : cubeInputs;
            // A cube and input pair already recorded is skipped, so SetSignal is sent once per
            // pair.
            if (!remembered.emplace(cube, input).second)
                continue;
            neighbours_.cubeSdk->SetSignal(Key(), cube, static_cast<uint8_t>(input), static_cast<uint8_t>(input),
                                           false, CubeInputHoldsParams(workingSet.channelParams, cube, input),
                                           window.devhandle, AppendDeviceResult(results, "SetSignal", Key(), RT_UNIT));
        }
    }
    // The mode sent to SetWndPosition depends only on whether the working set replaces a window.
    const int mode = workingSet.replace ? 33 : 32;
    workingSet.statusTree->status = neighbours_.cubeSdk->SetWndPosition(
        Key(), window.devhandle, window.wndrect, workingSet.cubeInputs, mode, workingSet.resolutionClass,
        AppendDeviceResult(results, "SetWndPosition", Key(), RT_UNIT));
    // Channel parameters are loaded only after the window has been placed.
    LoadCubeChannelParams(owner_, Key(), workingSet.channelParams, workingSet.deviceResults);
}

// A failed open is undone through the ordinary close path.
void CWall::CloseFailedWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    CloseWindow(workingSet);
}
