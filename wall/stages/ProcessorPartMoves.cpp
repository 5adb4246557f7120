/*
 * Carries a processor window from its old roads to its new ones on the wall's processors. The move
 * builds both part sets into the working set and records the old and new processor names. The open
 * step later reads those name sets and the new parts, so the move must run first. Each device call
 * appends its own result entry to the status tree. A part's parameters are filled from the
 * window's roads the first time the part is touched.
 */
#include "wall/stages/ProcessorPartMoves.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/stages/ProcessorPlacement.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/ProcessorParams.h"
#include "wall/walls/Wall.h"

#include <cstdint>
#include <optional>

namespace {

// The part's parameters from the window's roads; a WT_DVP or WT_DAP window without a signal block names its kind
// and carries its command text.
void FillPartParams(CMultiWall& multiWall, INNER_ZOLT_WINDOW& window, WND_PROCESSOR_PART& part)
{
    // Parameters already filled are kept, so the repeated calls made for each terminal of one part
    // only fill once.
    if (!part.params.empty())
        return;
    // Returns how many signal blocks the roads produced; zero lets the fallback below apply.
    const int blocks = MakeProcessorPartParams(multiWall, window.spathroad, part, part.terminals, part.params);
    if (blocks > 0 || (window.type != WT_DVP && window.type != WT_DAP))
        return;
    part.params["type"] = window.type == WT_DVP ? "VLINK" : "APP";
    // With style text "x" the signal entry gains "{command=x,};", appended after what is already
    // there.
    if (!window.styletext.empty())
        part.params["signal"] += "{command=" + window.styletext + ",};";
}

void WritePairs(const PARAM_LIST& pairs, PROCESSOR_PARAMS& params)
{
    // A later pair with the same oid overwrites an earlier one and any existing parameter key.
    for (const XML_OID_VALUE& pair : pairs)
        params[pair.oid] = pair.value;
}

DEVICE_CMD_RESULT& AppendResult(MOVE_ZOLT_WINDOW_SCOPED& workingSet, const char* command, const std::string& target)
{
    // The returned entry lives in the status tree's list and is handed straight to the device
    // call, which fills it.
    return AppendDeviceResult(workingSet.statusTree->statustree, command, target, kProcessorResultType);
}

} // namespace

void MoveProcessorWindowParts(const std::set<std::string>& skipped, MOVE_ZOLT_WINDOW_SCOPED& workingSet, CWall& wall,
                              bool withParameters)
{
    CMultiWall& multiWall = wall.Owner();
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    // The status is reset before any device call, so the results below start from a clean server
    // status.
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
    // The old parts come from the window's current roads without parameter lookups; only their
    // processor names are used, to decide what moves and what closes.
    BuildProcessorParts(multiWall, &workingSet.oldProcessorNames, nullptr, window.spathroad, false, window.paramfile,
                        workingSet.oldProcessorParts);
    // Only the new parts are sent by later steps, so only they may carry parameters.
    BuildProcessorParts(multiWall, &workingSet.newProcessorNames, nullptr, workingSet.newRoads, withParameters,
                        window.paramfile, workingSet.processorParts);
    const auto stays = [&](const std::string& processor) {
        // A processor moves only if it showed the window before and is not in the skip set.
        return !skipped.count(processor) && workingSet.oldProcessorNames.count(processor);
    };
    const auto style = static_cast<uint32_t>(window.style);
    bool pairsWritten = false;
    for (auto& [name, part] : workingSet.processorParts) {
        if (stays(part.processor)) {
            FillPartParams(multiWall, window, part);
            if (part.destination) {
                WritePairs(part.messagePairs, part.params);
                pairsWritten = true;
            }
            // The result is appended before the rectangle is checked, so a part marked not opened
            // still leaves an entry.
            DEVICE_CMD_RESULT& result = AppendResult(workingSet, "MoveWindow", part.processor);
            const std::optional<WND_RECT> rect = RectOnProcessorOutput(wall, part.processor, workingSet.newRect);
            if (rect && HasArea(*rect))
                processors.MoveWindow(part.processor, window.devhandle, *rect, style, window.type, part.params, result);
            else
                part.notOpened = true;
        }
        for (auto& [terminalName, terminal] : part.terminals) {
            if (!stays(terminal.processor))
                continue;
            // Terminals share their part's parameters, so the part's are filled even when only a
            // terminal stays.
            FillPartParams(multiWall, window, part);
            // The flag spans the whole loop: once any destination part or terminal has written
            // pairs, no further terminal pairs are written into any part.
            if (!pairsWritten) {
                WritePairs(terminal.params, part.params);
                pairsWritten = true;
            }
            const std::optional<WND_RECT> rect = RectOnProcessorOutput(wall, terminal.processor, workingSet.newRect);
            // A terminal without a usable rectangle is skipped with no result entry and no flag.
            if (rect && HasArea(*rect))
                processors.MoveWindow(terminal.processor, window.devhandle, *rect, style, window.type, part.params,
                                      AppendResult(workingSet, "MoveWindow", terminal.processor));
        }
    }
    for (const std::string& processor : workingSet.oldProcessorNames) {
        // Closing depends only on the old and new name sets: a processor the new roads drop is
        // closed.
        if (!workingSet.newProcessorNames.count(processor))
            processors.CloseWindow(processor, window.devhandle, AppendResult(workingSet, "CloseWindow", processor));
    }
}

void OpenProcessorWindowParts(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& workingSet)
{
    CMultiWall& multiWall = wall.Owner();
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
    // Only processors absent from the old position count as arriving; there is no skip set here.
    const auto arrives = [&](const std::string& processor) { return !workingSet.oldProcessorNames.count(processor); };
    const auto style = static_cast<uint32_t>(window.style);
    for (auto& [name, part] : workingSet.processorParts) {
        if (arrives(part.processor)) {
            FillPartParams(multiWall, window, part);
            // A part's own processor is opened even when its output is not listed, with an
            // all-zero rectangle and no area check.
            const WND_RECT rect = RectOnProcessorOutput(wall, part.processor, workingSet.newRect).value_or(WND_RECT{});
            processors.OpenWindow(part.processor, rect, style, window.devhandle, window.type, part.params,
                                  AppendResult(workingSet, "OpenWindow", part.processor));
        }
        for (auto& [terminalName, terminal] : part.terminals) {
            if (!arrives(terminal.processor))
                continue;
            FillPartParams(multiWall, window, part);
            // Terminals, unlike the part's own processor, open only on a listed output with a
            // nonzero area.
            const std::optional<WND_RECT> rect = RectOnProcessorOutput(wall, terminal.processor, workingSet.newRect);
            if (rect && HasArea(*rect))
                processors.OpenWindow(terminal.processor, *rect, style, window.devhandle, window.type, part.params,
                                      AppendResult(workingSet, "OpenWindow", terminal.processor));
        }
    }
}
