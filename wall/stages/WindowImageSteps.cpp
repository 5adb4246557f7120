/*
 * Sends the device commands that freeze, resume and show a window's image: to cube walls through
 * the cube SDK, and to processors through the processor manager. Each step appends a named result
 * to the working set's deviceResults, evaluated as an argument before the call, and the call fills
 * that result. Cube positions and processor parts are filled on first use and then reused by later
 * steps. The window's style word is read and written in place, so a show can leave changed bits on
 * the window. imageStopped, set by a freeze, decides whether a later show reactivates the image.
 */
#include "wall/stages/WindowImageSteps.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/RoadMatching.h"

#include <cstdint>

namespace {

// Unsigned copies of the style bits, so the masks and complements below work on the same 32-bit
// word that StyleOf exposes.
constexpr uint32_t kShown = WINDOW_STYLE_SHOWN;
constexpr uint32_t kActive = WINDOW_STYLE_ACTIVE;
constexpr uint32_t kTopmost = WINDOW_STYLE_TOPMOST;
constexpr uint32_t kNotSet = static_cast<uint32_t>(WINDOW_STYLE_NOT_SET);
constexpr uint32_t kShownAndActive = kShown | kActive;

// Lets the steps read and change the window's style in place as an unsigned bit set; the
// static_assert stops the build if the field is not 32 bits wide.
uint32_t& StyleOf(INNER_ZOLT_WINDOW& window)
{
    static_assert(sizeof(uint32_t) == sizeof(window.style));
    return reinterpret_cast<uint32_t&>(window.style);
}

// Cube positions come from the window's roads only while the list is empty; a filled list is kept,
// so later commands on the same working set reuse it.
void FillCubeParts(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    if (workingSet.cubePositions.empty())
        ListRoadCubes(workingSet.window->spathroad, workingSet.cubePositions);
}

// Set-top, resume of a stopped image, show: each as it applies, each with its own result.
void ShowCubeWindow(IWallCubeSDK& sdk, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey, bool setTop,
                    bool activate)
{
    FillCubeParts(workingSet);
    const INNER_ZOLT_WINDOW& window = *workingSet.window;
    std::list<DEVICE_CMD_RESULT>& results = workingSet.deviceResults;
    if (setTop)
        sdk.WinImageSetTop(wallKey, window.devhandle, workingSet.cubePositions,
                           AppendDeviceResult(results, "WinImageSetTop", wallKey, RT_UNIT));
    // Resume is sent only when an earlier freeze marked the image stopped; a running image gets no
    // extra command.
    if (activate && workingSet.imageStopped)
        sdk.WinImageActive(wallKey, window.devhandle, true, workingSet.cubePositions,
                           AppendDeviceResult(results, "WinImageActive", wallKey, RT_UNIT));
    // A replacing window is not shown here, and neither is one whose style lacks the shown bit,
    // though it may still get set-top and resume above.
    if (!workingSet.replace && (StyleOf(*workingSet.window) & kShown))
        sdk.WinImageShow(wallKey, window.devhandle, workingSet.cubePositions,
                         AppendDeviceResult(results, "WinImageShow", wallKey, RT_UNIT));
}

// Calls show(processor, collect channel, part, is terminal) for each opened destination part and for every
// terminal of every part (collect channel -1).
template <class Show>
void ForEachShownProcessor(INNER_ZOLT_WINDOW_SCOPED& workingSet, Show show)
{
    for (auto& [name, part] : workingSet.processorParts) {
        // A part that did not open, or is not a destination, gets no message itself, but its
        // terminals are still visited below.
        if (!part.notOpened && part.destination)
            show(part.processor, part.collectChannel, part, false);
        for (const auto& [terminalName, terminal] : part.terminals)
            show(terminal.processor, -1, part, true);
    }
}

void ShowProcessorWindow(IWallProcessorMgr& processors, INNER_ZOLT_WINDOW_SCOPED& workingSet, bool setTop,
                         bool activate)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    uint32_t& style = StyleOf(window);
    // An unset style becomes shown plus active, and that value is written back into the window, so
    // later steps see it.
    if (style == kNotSet)
        style = kShownAndActive;
    // Topmost and active go only into the value sent, not into the stored style. Example: the
    // style has only shown, setTop is true and the image is not stopped, so sent is shown|topmost.
    uint32_t sent = style | (setTop ? kTopmost : 0) | (activate && workingSet.imageStopped ? kActive : 0);
    // One list for the whole show: the processor manager appends its marker pair on every call.
    PARAM_LIST pairs;
    ForEachShownProcessor(workingSet, [&](const std::string& processor, int, WND_PROCESSOR_PART& part, bool) {
        processors.SendUserDefinedMsg(
            processor, window.devhandle, sent, window.type, part.params, pairs,
            AppendDeviceResult(workingSet.deviceResults, "SendUserDefinedMsg", processor, kProcessorResultType));
    });
}

// The window's own style for a show-all: shown (and active when it was unset), on top and active as asked.
void MarkShownForShowAll(uint32_t& style, bool setTop, bool imageStopped)
{
    // An unset or already shown style has the unset bits cleared and gets shown plus active;
    // otherwise only shown is added, and active then comes only from a stopped image.
    if (style == kNotSet || (style & kShown))
        style = (style & ~kNotSet) | kShownAndActive;
    else
        style |= kShown;
    // Unlike ShowProcessorWindow, these bits are written into the window's own style, so they
    // remain after the show.
    style |= (setTop ? kTopmost : 0) | (imageStopped ? kActive : 0);
}

void ShowProcessorWindowForShowAll(IWallProcessorMgr& processors, INNER_ZOLT_WINDOW_SCOPED& workingSet,
                                   PROCESSOR_COUNT_MAP& counts, bool setTop)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    uint32_t& style = StyleOf(window);
    std::list<DEVICE_CMD_RESULT>& results = workingSet.deviceResults;
    ForEachShownProcessor(workingSet, [&](const std::string& processor, int collectChannel,
                                          WND_PROCESSOR_PART& part, bool terminal) {
        // Called before each processor's command, so every part and terminal sees the shown style,
        // including after the shown bit was put back below.
        MarkShownForShowAll(style, setTop, workingSet.imageStopped);
        // A processor without show-all support gets the whole style at once through WinImageStop,
        // with its last argument true, and nothing more for this part.
        if (!processors.ShowAllWin(processor)) {
            processors.WinImageStop(processor, window.devhandle, window.type, collectChannel, (style & kActive) != 0,
                                    part.signalType, style, true,
                                    AppendDeviceResult(results, "WinImageStop", processor, kProcessorResultType));
            return;
        }
        // The count tells SendShowAllWindows which processors need the command; only the first
        // window met on a processor records a ShowAllWin result, in that window's own list.
        if (counts[processor]++ == 0)
            AppendDeviceResult(results, "ShowAllWin", processor, kProcessorResultType);
        // Without on-top and without a stopped image, nothing is needed beyond the processor's
        // show-all.
        if (!setTop && !workingSet.imageStopped)
            return;
        // The processor's show-all command shows the window; this call only puts it on top or activates it.
        const uint32_t shown = style & kShown;
        // The shown bit is taken out only for this call and restored right after, so the window
        // keeps it; terminals get set-top and destination parts get WinImageStop with its last
        // argument false.
        style &= ~kShown;
        if (terminal)
            processors.WinImageSetTop(processor, window.devhandle, style, window.type, part.signalType,
                                      AppendDeviceResult(results, "WinImageSetTop", processor, kProcessorResultType));
        else
            processors.WinImageStop(processor, window.devhandle, window.type, collectChannel, (style & kActive) != 0,
                                    part.signalType, style, false,
                                    AppendDeviceResult(results, "WinImageStop", processor, kProcessorResultType));
        style |= shown;
    });
}

} // namespace

void SetWindowImageActive(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                          bool active)
{
    workingSet.imageStopped = true;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    // A cube window gets one WinImageActive over all its cubes; the result's command name tells a
    // freeze from a resume.
    if (IsCubeWindowType(window.type)) {
        FillCubeParts(workingSet);
        multiWall.Neighbours().cubeSdk->WinImageActive(
            wallKey, window.devhandle, active, workingSet.cubePositions,
            AppendDeviceResult(workingSet.deviceResults, active ? "WinImageActive" : "WinImageStop", wallKey, RT_UNIT));
        return;
    }
    if (window.type == WT_DAP)
        return;
    // Parts are built from the window's roads and parameter file only when the working set has
    // none yet, and later shows reuse them.
    if (workingSet.processorParts.empty())
        BuildProcessorParts(multiWall, nullptr, nullptr, window.spathroad, false, window.paramfile,
                            workingSet.processorParts);
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    // Every part gets WinImageStop with the active flag and the current style, whether or not it
    // is a destination.
    for (auto& [name, part] : workingSet.processorParts)
        processors.WinImageStop(
            part.processor, window.devhandle, window.type, part.collectChannel, active, part.signalType,
            StyleOf(window), false,
            AppendDeviceResult(workingSet.deviceResults, "WinImageStop", part.processor, kProcessorResultType));
}

void ShowWallWindow(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                    bool setTop, bool activate)
{
    const int type = workingSet.window->type;
    // Types that are neither processor nor cube types get no show command.
    if (IsProcessorWindowType(type))
        ShowProcessorWindow(*multiWall.Neighbours().processors, workingSet, setTop, activate);
    else if (IsCubeWindowType(type))
        ShowCubeWindow(*multiWall.Neighbours().cubeSdk, workingSet, wallKey, setTop, activate);
}

void ShowWallWindows(CMultiWall& multiWall, WORKING_SETS_BY_ORDER& windows, PROCESSOR_COUNT_MAP& processors,
                     bool showAll, const std::string& wallKey, bool setTop)
{
    for (auto& [key, workingSet] : windows) {
        const int type = workingSet->window->type;
        // Outside show-all every window goes through ShowWallWindow with activate true, so a
        // stopped image is resumed.
        if (!showAll)
            ShowWallWindow(multiWall, *workingSet, wallKey, setTop, true);
        else if (IsCubeWindowType(type))
            ShowCubeWindow(*multiWall.Neighbours().cubeSdk, *workingSet, wallKey, setTop, true);
        else if (IsProcessorWindowType(type))
            ShowProcessorWindowForShowAll(*multiWall.Neighbours().processors, *workingSet, processors, setTop);
    }
}

void SendShowAllWindows(CMultiWall& multiWall, const PROCESSOR_COUNT_MAP& processors,
                        std::list<DEVICE_CMD_RESULT>& results)
{
    IWallProcessorMgr& manager = *multiWall.Neighbours().processors;
    // One command per processor key, whatever its count; each result goes to the single list the
    // caller gives.
    for (const auto& [processor, count] : processors)
        manager.ShowAllWindows(processor, AppendDeviceResult(results, "ShowAllWin", processor, kProcessorResultType));
}
