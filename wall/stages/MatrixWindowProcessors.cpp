/*
 * Puts a freshly switched matrix or preview window onto its processors. A backward walk over the
 * roads' hops finds the processor-display grid code, a processor hop and, for matrix windows, an
 * audio hop. GetBexOutputRect or GetBexPreviewRect then turns the code into the window rectangle
 * and sets flagB, and only a set flagB leads to the parts being opened. Each processor part either
 * opens the window or only switches its channels, and its terminals follow. Results go to the
 * status tree's list, where channel switches reuse its last entry; rowscreen and columnscreen are
 * rewritten by every part and terminal, so the last one wins.
 */
#include "wall/stages/MatrixWindowProcessors.h"

#include "model/helpers/PictureGrid.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/helpers/TypedName.h"
#include "spath/graph/SignalTypes.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/ProcessorParams.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/windows/ProcessorSteps.h"
#include "platform/Text.h"

#include <iterator>

namespace {

// What the walk over the roads' hops, from the last to the first, finds.
struct HOP_SCAN {
    // The code of the first processor-display hop: which output and which part of it shows the window.
    int gridCode = -1;
    // Points into the scanned road's routing list. Walking backwards, each processor hop replaces
    // the pointer until the display hop is met. It therefore ends on the nearest processor hop
    // after the display hop, else the nearest one before it, and on the road's first processor hop
    // when there is no display hop. In a scan shared over several roads, a later road's last
    // processor hop replaces it.
    const SPATH_ROUTING* processorHop = nullptr;
    // Set from every audio hop met before the walk stops, so the one earliest in road order wins;
    // audio stays true once set, while a later road can replace the other two.
    bool audio = false;
    std::string audioProcessor;
    // Inport 4 gives 3, while 3, 1 and 0 stay as they are.
    int collectChannel = -1;
};

void ScanRoadChannels(const SPATH_ROAD& road, bool withAudio, HOP_SCAN& scan)
{
    for (auto hop = road.routing.rbegin(); hop != road.routing.rend(); ++hop) {
        if (hop->type == RT_BHPROCDISPLAY && scan.gridCode == -1)
            scan.gridCode = hop->inport;
        if (hop->type == RT_PROCESSOR)
            scan.processorHop = &*hop;
        if (withAudio && hop->inportoutput == ST_AUDIO) {
            scan.audio = true;
            scan.audioProcessor = std::string(SplitTypedName(hop->oid));
            // The audio pairs count from the odd channel; 0 has no pair below it.
            scan.collectChannel = hop->inport >= 2 && hop->inport % 2 == 0 ? hop->inport - 1 : hop->inport;
        }
        // Once both are found the walk stops, which also ends the audio search for this road.
        if (scan.gridCode != -1 && scan.processorHop)
            return;
    }
}

// The source's audio goes to the processor that takes it out.
void SetWindowAudio(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const HOP_SCAN& scan)
{
    // Nothing is set without an audio hop, without roads, without a signal resource for the first
    // road's source, or when that signal neither carries nor outputs audio.
    const INNER_ZOLT_WINDOW& window = *workingSet.window;
    if (!scan.audio || window.spathroad.empty())
        return;
    const auto signal = std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(
        multiWall.Neighbours().resources->GetResource(RT_SIGNAL, window.spathroad.front().src.oid));
    if (!signal || !(signal->attachaudio || signal->output == ST_AUDIO))
        return;
    // For example, soundchannels 2 and an audio inport of 4 give AudioChannels 2 and
    // CollectChannel 3.
    const PROCESSOR_PARAMS params{{"AudioChannels", std::to_string(signal->soundchannels)},
                                  {"CollectChannel", std::to_string(scan.collectChannel)}};
    multiWall.Neighbours().processors->SetAudioParams(
        scan.audioProcessor, params,
        AppendDeviceResult(workingSet.statusTree->statustree, "SetAudioParams", scan.audioProcessor,
                           kProcessorResultType));
}

// The picture grid of n pictures as rows and columns; with grouping every grid of several pictures is 2 x 2.
void WritePictureGrid(int pictures, bool grouped, PROCESSOR_PARAMS& params, INNER_ZOLT_WINDOW& window)
{
    int columns = 1;
    int rows = 1;
    GetPictureGrid(pictures, columns, rows);
    // A one-cell grid stays 1 by 1; with grouping, any larger grid becomes 2 by 2, whatever
    // GetPictureGrid gave.
    if (grouped && columns * rows > 1)
        columns = rows = 2;
    params["row-screen"] = std::to_string(rows);
    params["column-screen"] = std::to_string(columns);
    window.rowscreen = rows;
    window.columnscreen = columns;
}

// The latest result of the window's result, made when there is none yet.
DEVICE_CMD_RESULT& LatestResult(INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& processor)
{
    std::list<DEVICE_CMD_RESULT>& results = workingSet.statusTree->statustree;
    // Appending to the last result makes a channel switch report into the call made before it; a
    // new SwitchChannel result is made only when the list is empty.
    if (results.empty())
        return AppendDeviceResult(results, "SwitchChannel", processor, kProcessorResultType);
    return results.back();
}

void OpenOnTerminals(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, WND_PROCESSOR_PART& part)
{
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    for (const auto& [name, terminal] : part.terminals) {
        // A window with no width or height opens nothing on the terminal; only each input other
        // than -1 that has outputs is switched.
        if (window.wndrect.width == 0 || window.wndrect.height == 0) {
            for (const auto& [input, outputs] : terminal.outputs) {
                if (input != -1 && !outputs.empty())
                    processors.SwitchChannel(terminal.processor, input, outputs,
                                             LatestResult(workingSet, terminal.processor));
            }
            continue;
        }
        // A terminal shows the part's pictures in their own grid, not grouped by four.
        PROCESSOR_PARAMS params;
        // Fresh parameters for each terminal, so one terminal's values don't carry over to the
        // next.
        const int pictures = MakeProcessorPartParams(multiWall, window.spathroad, part, part.terminals, params);
        WritePictureGrid(pictures, false, params, window);
        processors.OpenWindow(terminal.processor, window.wndrect, static_cast<uint32_t>(window.style),
                              window.devhandle, window.type, params,
                              AppendDeviceResult(workingSet.statusTree->statustree, "OpenWindow", terminal.processor,
                                                 kProcessorResultType));
    }
}

void OpenOnParts(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& processorHop,
                 bool preview)
{
    IWallProcessorMgr& processors = *multiWall.Neighbours().processors;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    std::list<DEVICE_CMD_RESULT>& results = workingSet.statusTree->statustree;
    for (auto& [name, part] : workingSet.processorParts) {
        // Parts of other device types are skipped, their terminals included.
        if (part.deviceType != RT_PROCESSOR)
            continue;
        const int pictures = MakeProcessorPartParams(multiWall, window.spathroad, part, part.terminals, part.params);
        // A decollator part is laid out as four pictures, whatever MakeProcessorPartParams
        // counted.
        WritePictureGrid(part.decollator ? 4 : pictures, true, part.params, window);
        // The window opens only on the scanned processor, matched without regard to case, and only
        // with a non-zero rectangle; every other part just switches.
        if (EqualsNoCase(processorHop, part.processor) && window.wndrect.width != 0 && window.wndrect.height != 0) {
            processors.OpenWindow(part.processor, window.wndrect, static_cast<uint32_t>(window.style),
                                  window.devhandle, window.type, part.params,
                                  AppendDeviceResult(results, "OpenWindow", part.processor, kProcessorResultType));
        } else {
            if (pictures > 0 && part.signalType == ST_IPVIDEO)
                processors.SetSignalParams(
                    part.processor, part.params,
                    AppendDeviceResult(results, "SetSignalParams", part.processor, kProcessorResultType));
            part.notOpened = true;
            SwitchProcessorPartChannel(multiWall, part.processor, part.collectChannel, part.outports,
                                       LatestResult(workingSet, part.processor), part.signalType);
            if (!preview) {
                // The audio result is added for every such part of a non-preview window, even when
                // no audio switch is made.
                DEVICE_CMD_RESULT& audio = AppendDeviceResult(workingSet.deviceResults, "SwitchChannel",
                                                              part.processor, kProcessorResultType);
                if (part.audioChannel != -1 && !part.audioOutports.empty())
                    processors.SwitchChannel(part.processor, part.audioChannel, part.audioOutports, audio);
            }
        }
        // Terminals are handled whether the part opened the window or only switched.
        OpenOnTerminals(multiWall, workingSet, part);
    }
}

void BuildOpenParts(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    const INNER_ZOLT_WINDOW& window = *workingSet.window;
    BuildProcessorParts(multiWall, nullptr, workingSet.signalChannels.get(), window.spathroad, true, window.paramfile,
                        workingSet.processorParts);
}

} // namespace

void OpenMatrixWindowOnProcessors(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    // Set before any check, so every early return leaves this status.
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    // The counter is shared; a value of 1 or more means the device window is already open, and
    // nothing is done.
    if (*window.counter >= 1)
        return;
    HOP_SCAN scan;
    for (const SPATH_ROAD& road : window.spathroad)
        ScanRoadChannels(road, true, scan);
    window.flagB = scan.processorHop && GetBexOutputRect(multiWall, scan.gridCode, scan.processorHop->oid,
                                                         window.wndrect);
    // Audio is set even when no rectangle was found, because this comes before the flagB check.
    SetWindowAudio(multiWall, workingSet, scan);
    if (!window.flagB)
        return;
    BuildOpenParts(multiWall, workingSet);
    OpenOnParts(multiWall, workingSet, scan.processorHop->oid, false);
}

void OpenPreviewWindowOnProcessors(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    if (*window.counter >= 1)
        return;
    // Unlike the matrix open, the parts are built before the scan, whether or not a rectangle is
    // found.
    BuildOpenParts(multiWall, workingSet);
    HOP_SCAN scan;
    if (!window.spathroad.empty())
        ScanRoadChannels(window.spathroad.front(), false, scan);
    window.flagB = scan.processorHop && GetBexPreviewRect(multiWall, scan.gridCode, scan.processorHop->oid,
                                                          window.wndrect);
    if (window.flagB)
        OpenOnParts(multiWall, workingSet, scan.processorHop->oid, true);
}
