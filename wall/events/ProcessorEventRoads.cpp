/*
 * Builds the roads of a window that a processor opened by itself, then adopts the window.
 * CreateProcessorEventWindow places the window by the processor's display, picks a road builder by
 * window type and drops the window if no road was made; otherwise it fills the window from the
 * event, takes a new id, announces the window and adds it to the list. The DAP/DVP and DNP
 * builders append one road ending at the processor and fill its source from a resource found by
 * the event's text. The DSP builder traces each of the processor's inputs and may join it to
 * routes found onward to the other cells the window covers.
 */
#include "wall/events/ProcessorEvents.h"

#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/events/ProcessorEventMessages.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WndIDGenerator.h"
#include "wall/windows/WindowRoadSearch.h"

#include <mutex>

namespace {

// The returned reference stays valid while later roads are appended, because the roads are kept in
// a std::list.
SPATH_ROAD& AppendProcessorRoad(INNER_ZOLT_WINDOW& window, const std::string& processor, int signalType)
{
    SPATH_ROAD& road = window.spathroad.emplace_back();
    road.dest.oid = processor;
    road.dest.type = RT_PROCESSOR;
    road.dest.channeloutput = signalType;
    road.src.type = RT_SIGNAL;
    return road;
}

// The roads that the processor's input receives, each joined to every road of the search from that input on.
void AppendInputRoads(std::list<SPATH_ROAD>& traced, const std::list<SPATH_ROAD>& onward, IWallPathFinder& finder,
                      INNER_ZOLT_WINDOW& window)
{
    // With no onward routes, each traced road is moved in as it is; a road with source type 0 gets
    // RT_SIGNAL and its destination's channel output as its source output.
    if (onward.empty()) {
        for (SPATH_ROAD& road : traced) {
            if (road.src.type == 0) {
                road.src.type = RT_SIGNAL;
                road.src.channeloutput = road.dest.channeloutput;
            }
            window.spathroad.push_back(std::move(road));
        }
        return;
    }
    for (const SPATH_ROAD& input : traced) {
        // Onward routes are occupied once per traced input, and only when the finder is
        // initialised.
        if (finder.IsInitialised())
            finder.OccupyRoutes1(onward, nullptr, false);
        for (const SPATH_ROAD& next : onward) {
            // Each joined road copies the input, takes the onward road's destination and appends
            // its hops, so two traced inputs and three onward roads give six roads.
            SPATH_ROAD& road = window.spathroad.emplace_back(input);
            if (road.src.type == 0)
                road.src.type = RT_SIGNAL;
            road.dest = next.dest;
            road.routing.insert(road.routing.end(), next.routing.begin(), next.routing.end());
        }
    }
}

} // namespace

void BuildDapWindowRoad(const CProOpenWndMsg& event, const std::string& processor, CWall& wall,
                        INNER_ZOLT_WINDOW& window)
{
    // WT_DVP windows carry ST_VLINK; WT_DAP windows carry ST_APP.
    const int signalType = event.windowType == WT_DVP ? ST_VLINK : ST_APP;
    SPATH_ROAD& road = AppendProcessorRoad(window, processor, signalType);
    road.dest.channel = 1;
    road.src.channeloutput = signalType;
    const auto* application = dynamic_cast<const CProOpenDAPWndMsg*>(&event);
    // Without an application path the road keeps an empty source oid.
    if (!application || application->applicationPath.empty())
        return;
    const ZOLT_RESOURCE_PTR signal =
        wall.Neighbours().resources->FindFirstResource(RT_SIGNAL, {application->applicationPath});
    if (!signal) {
        // An application path that matches no signal is kept as the window's text1.
        window.text1 = application->applicationPath;
        return;
    }
    road.src.oid = signal->oid;
    // A title from the event wins over the signal's name.
    if (window.styletext.empty())
        window.styletext = signal->name;
}

void BuildDnpWindowRoad(const CProOpenWndMsg& event, const std::string& processor, CWall& wall,
                        INNER_ZOLT_WINDOW& window)
{
    SPATH_ROAD& road = AppendProcessorRoad(window, processor, ST_IPVIDEO);
    const auto* stream = dynamic_cast<const CProOpenDNPWndMsg*>(&event);
    if (!stream)
        return;
    IWallResourceMgr& resources = *wall.Neighbours().resources;
    // Resources are looked up by the stream URL and by the channel written as text.
    const std::set<std::string> texts{stream->streamUrl, std::to_string(stream->channel)};
    if (const auto dvs = std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(resources.FindFirstResource(RT_DVS, texts))) {
        // Only the low 16 bits are traced, while the DVS hop keeps the whole value, so a
        // decoderChannel of 0x10002 traces channel 2.
        const int decoderChannel = static_cast<int>(stream->decoderChannel & 0xFFFF);
        road.routing.push_back(SPATH_ROUTING{dvs->oid, RT_DVS, static_cast<int>(stream->decoderChannel), dvs->output, 1,
                                             ST_IPVIDEO, std::string()});
        IWallPathFinder& finder = *wall.Neighbours().finder;
        std::list<SPATH_ROAD> traced;
        {
            std::lock_guard finderGuard(finder);
            finder.TraceOutputSource(dvs->oid, decoderChannel, traced);
        }
        if (!traced.empty()) {
            // The first traced road supplies the source, and its hops go before the DVS hop.
            road.src = traced.front().src;
            road.routing.insert(road.routing.begin(), traced.front().routing.begin(), traced.front().routing.end());
        }
        return;
    }
    // Without a DVS, a signal found by the same texts gives the source directly.
    const auto signal = std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(resources.FindFirstResource(RT_SIGNAL, texts));
    if (signal) {
        road.src.oid = signal->oid;
        road.src.type = signal->type;
        road.src.channeloutput = signal->output;
    }
}

void BuildDspWindowRoads(const CProOpenWndMsg& event, const std::string& processor, CWall& wall,
                         INNER_ZOLT_WINDOW& window)
{
    const auto* pictures = dynamic_cast<const CProOpenDSPWndMsg*>(&event);
    if (!pictures)
        return;
    const auto inputs = pictures->inputs.find(processor);
    if (inputs == pictures->inputs.end())
        return;
    WND_RECT rect = window.wndrect;
    wall.FitRectToDevice(processor, rect);
    std::set<std::string> keys;
    // The keys are the other cells the fitted rectangle covers; an empty set means no onward
    // search.
    wall.CheckWindowCells(false, WT_DSP, rect, keys);
    keys.erase(processor);

    IWallPathFinder& finder = *wall.Neighbours().finder;
    // The finder's lock is held across all inputs, covering the traces, searches and occupations.
    std::lock_guard finderGuard(finder);
    for (const uint16_t input : inputs->second) {
        std::list<SPATH_ROAD> traced;
        finder.TraceOutputSource(processor, input, traced);
        std::list<SPATH_ROAD> onward;
        if (!keys.empty() && finder.IsInitialised()) {
            const SPATH_SOURCE source{processor, input, 1, RT_PROCESSOR};
            // A failed search leaves no onward routes, so the input's traced roads are added as
            // they are.
            if (finder.FindRoutes({source}, keys, false, onward).Failed())
                onward.clear();
            else
                SetRoadsSignalType(onward, traced.empty() ? 0 : traced.front().dest.channeloutput);
        }
        AppendInputRoads(traced, onward, finder, window);
    }
}

void CreateProcessorEventWindow(const CProOpenWndMsg& event, CWall& wall, const std::string& processor)
{
    auto window = std::make_unique<INNER_ZOLT_WINDOW>();
    // Without a display the rectangle keeps its default value.
    if (const CWall::DISPLAY_DEV_PTR device = wall.FindProcessorDisplay(processor))
        window->wndrect = {device->x + event.left, device->y + event.top, event.right - event.left,
                           event.bottom - event.top};
    window->styletext = event.text;
    switch (event.windowType) {
    case WT_DSP:
        BuildDspWindowRoads(event, processor, wall, *window);
        break;
    case WT_DNP:
        BuildDnpWindowRoad(event, processor, wall, *window);
        break;
    case WT_DAP:
    case WT_DVP:
        BuildDapWindowRoad(event, processor, wall, *window);
        break;
    default:
        break;
    }
    // A window without roads is dropped unannounced.
    if (window->spathroad.empty())
        return;
    window->type = static_cast<int>(event.windowType);
    window->style = static_cast<int>(event.style);
    window->level = 0;
    window->devhandle = event.handle;
    window->id = static_cast<int>(CWndIDGenerator::GetInstance().NextId(WND_ID_RANGE_WINDOW));
    // The message is made before AddWindow takes ownership of the window.
    PostWallMessage(*wall.Neighbours().broadcaster, MakeOpenWindowMsg(*window, wall.Key()));
    wall.Windows().AddWindow(std::move(window));
}
