/*
 * Sends a window's processor parts to their devices once the parts exist, and covers hidden
 * windows and windows whose source changed in place. The count map is shared across calls and
 * spends one unit per parameter-list send, so a processor gets its list at most as many times as
 * it has counts. Results land in the working set's device results. A move working set makes its
 * old processors skipped.
 */
#include "wall/stages/ProcessorWindowSteps.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/stages/CubeSteps.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WindowTypeGroups.h"

#include <cstdint>
#include <set>

namespace {

const std::set<std::string>& SkippedProcessors(const INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    // A static empty set keeps the returned reference valid after the call.
    static const std::set<std::string> none;
    // Only a move working set has old processor names to skip.
    const auto* move = dynamic_cast<const MOVE_ZOLT_WINDOW_SCOPED*>(&workingSet);
    return move ? move->oldProcessorNames : none;
}

bool TakeCount(PROCESSOR_COUNT_MAP& counts, const std::string& processor)
{
    const auto found = counts.find(processor);
    // A missing or spent count refuses; a count of 1 allows one send and then stays at 0.
    if (found == counts.end() || found->second <= 0)
        return false;
    --found->second;
    return true;
}

} // namespace

void ApplyProcessorWindowParts(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet,
                               PROCESSOR_COUNT_MAP& counts, bool force)
{
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    const std::set<std::string>& skipped = SkippedProcessors(workingSet);
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    auto style = static_cast<uint32_t>(window.style);
    std::list<DEVICE_CMD_RESULT>& results = workingSet.deviceResults;
    for (auto& [name, part] : workingSet.processorParts) {
        // Only parts whose device type is RT_PROCESSOR are sent.
        if (part.deviceType != RT_PROCESSOR)
            continue;
        if (!skipped.count(part.processor)) {
            // The list is checked first, so a count is spent only when there is a list to send.
            if (!part.paramList.empty() && TakeCount(counts, part.processor))
                processors.SetWindowParams(
                    part.processor, part.params, part.paramList,
                    AppendDeviceResult(results, "SetWindowParams", part.processor, kProcessorResultType));
            // A part the move did not open gets no message; without force, empty pairs are not
            // sent.
            if (!part.notOpened && (force || !part.messagePairs.empty()))
                processors.SendUserDefinedMsg(
                    part.processor, window.devhandle, style, window.type, part.params, part.messagePairs,
                    AppendDeviceResult(results, "SendUserDefinedMsg", part.processor, kProcessorResultType));
        }
        for (auto& [terminalName, terminal] : part.terminals) {
            // Terminals are sent whatever the part's opened flag says.
            if (skipped.count(terminal.processor) || (!force && terminal.params.empty()))
                continue;
            processors.SendUserDefinedMsg(
                terminal.processor, window.devhandle, style, window.type, part.params, terminal.params,
                AppendDeviceResult(results, "SendUserDefinedMsg", terminal.processor, kProcessorResultType));
        }
    }
}

void ApplyProcessorWindowHidden(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet,
                                PROCESSOR_COUNT_MAP& counts)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    if (!IsProcessorWindowType(window.type))
        return;
    const int saved = window.style;
    // The sends carry a style without the shown bit, so the devices keep the window hidden.
    window.style &= ~WINDOW_STYLE_SHOWN;
    ApplyProcessorWindowParts(multiWall, workingSet, counts, false);
    // OR-ing the saved style back restores the shown bit if it was set.
    window.style |= saved;
}

void ApplyResourcedWindow(CWall& wall, INNER_ZOLT_WINDOW_SCOPED& workingSet, PROCESSOR_COUNT_MAP& counts)
{
    CMultiWall& multiWall = wall.Owner();
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    if (IsCubeWindowType(window.type)) {
        // Cleared first, so the collection starts from nothing.
        workingSet.cubeInputs.clear();
        workingSet.cubePositions.clear();
        workingSet.channelParams.clear();
        CollectCubeInputs(multiWall, workingSet.cubeInputs, workingSet.resolutionClass, window.spathroad,
                          window.paramfile, workingSet.channelParams, counts, &workingSet.innerSwitches,
                          workingSet.cubePositions, nullptr);
        LoadCubeChannelParams(multiWall, wall.Key(), workingSet.channelParams, workingSet.deviceResults);
    } else if (IsProcessorWindowType(window.type)) {
        // Parts are built with parameters from the current roads only when none exist yet; an
        // existing set is reused.
        if (workingSet.processorParts.empty())
            BuildProcessorParts(multiWall, nullptr, nullptr, window.spathroad, true, window.paramfile,
                                workingSet.processorParts);
        ApplyProcessorWindowParts(multiWall, workingSet, counts, false);
    }
}
