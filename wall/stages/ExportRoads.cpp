/*
 * Reduces a window's roads to the form that is exported. Windows of a processor or managed-device
 * type get one road per distinct export key, built from the first road carrying that key. Its
 * destination becomes the display end, and its hops are copied in order through AddExportedHop.
 * That helper drops processor-distributor and processor-display hops and processor pseudo
 * outports, and folds audio-matrix hops into processor hops. Roads of any other window type are
 * copied unchanged.
 */
#include "model/helpers/TypedName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"
#include "wall/walls/PseudoOutports.h"
#include "wall/walls/SourcePoint.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/RoadConversions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>

namespace {

bool IsFoldedWindowType(int windowType)
{
    return IsProcessorWindowType(windowType) || windowType == WT_MDEVICE;
}

// Where the road shows: its processor or managed-device end, else its last processor hop.
std::optional<SPATH_ENDPOINT> DisplayEnd(const SPATH_ROAD& road)
{
    // The channel keeps only bits 0 to 15, so 0x00020005 becomes 5.
    if (road.dest.type == RT_PROCESSOR || road.dest.type == RT_MDEVICE)
        return MakeEndpoint(road.dest.oid, road.dest.type, road.dest.channel & 0xFFFF, road.dest.channeloutput);
    // Reverse search, so with several processor hops the one nearest the end is chosen.
    const auto hop = std::find_if(road.routing.rbegin(), road.routing.rend(),
                                  [](const SPATH_ROUTING& each) { return each.type == RT_PROCESSOR; });
    // Without a display end, ExportWindowRoads drops the road entirely.
    if (hop == road.routing.rend())
        return std::nullopt;
    return MakeEndpoint(hop->oid, RT_PROCESSOR, hop->inport & 0xFFFF, hop->inportoutput);
}

// Display type, oid and channel; decollator (present, oid, inport); source (oid, channel) or first hop (oid,
// inport, outport).
using EXPORT_KEY = std::tuple<int, std::string, int, bool, std::string, int, std::string, int, int>;

EXPORT_KEY KeyOf(const SPATH_ROAD& road, const SPATH_ENDPOINT& display)
{
    const auto decollator = std::find_if(road.routing.rbegin(), road.routing.rend(),
                                         [](const SPATH_ROUTING& hop) { return hop.type == RT_NDECOLLATOR; });
    const bool hasDecollator = decollator != road.routing.rend();
    EXPORT_KEY key{display.type, display.oid, display.channel, hasDecollator,
                   hasDecollator ? decollator->oid : std::string(), hasDecollator ? decollator->inport : -1,
                   std::string(), -1, -1};
    // A source type of 0 counts as no source, and the first hop's oid, inport and outport fill the
    // last three fields instead. With a source, the last field stays -1; with neither, all three
    // stay empty and -1. Roads that differ only in their middle hops share a key.
    if (road.src.type != 0)
        std::tie(std::get<6>(key), std::get<7>(key)) = std::tie(road.src.oid, road.src.channel);
    else if (!road.routing.empty())
        std::tie(std::get<6>(key), std::get<7>(key), std::get<8>(key)) =
            std::tie(road.routing.front().oid, road.routing.front().inport, road.routing.front().outport);
    return key;
}

// An audio matrix stands for the processor named after its "|": that processor's hop takes its output, or it
// becomes a processor hop of its own unless the road ends at the processor.
void AddAudioMatrixHop(SPATH_ROAD& made, const SPATH_ROUTING& hop)
{
    const std::string processor(SplitTypedName(hop.oid));
    // Only hops already copied into made are searched, so a processor hop that comes after the
    // audio matrix in the road is not found; a new processor hop is added instead.
    const auto named = std::find_if(made.routing.begin(), made.routing.end(),
                                    [&](const SPATH_ROUTING& each) { return EqualsNoCase(each.oid, processor); });
    SPATH_ROUTING* target = nullptr;
    if (named != made.routing.end()) {
        target = &*named;
        target->outport = hop.outport;
        target->outportoutput = hop.outportoutput;
    } else if (!EqualsNoCase(made.dest.oid, processor)) {
        target = &made.routing.emplace_back(hop);
        target->oid = processor;
        target->type = RT_PROCESSOR;
    }
    // Null only when the road ends at that processor; the matrix hop then adds nothing.
    if (!target)
        return;
    // The outport keeps bits 0 to 7, so 0x0203 becomes 3. The inport is masked only when the
    // target's inport signal is audio or ST_EP.
    target->outport &= 0xFF;
    if (target->inportoutput == ST_AUDIO || target->inportoutput == ST_EP)
        target->inport &= 0xFF;
}

void AddExportedHop(SPATH_ROAD& made, const SPATH_ROUTING& hop)
{
    if (hop.type == RT_BHPROCDISTRIBUTOR || hop.type == RT_BHPROCDISPLAY)
        return;
    // A processor hop whose outport, compared as unsigned, is a pseudo outport is left out.
    if (hop.type == RT_PROCESSOR && static_cast<uint32_t>(hop.outport) >= FIRST_PSEUDO_OUTPORT)
        return;
    if (hop.type == RT_MATRIX && hop.oid.find("Audio|") != std::string::npos)
        AddAudioMatrixHop(made, hop);
    else
        made.routing.push_back(hop);
}

} // namespace

void ExportWindowRoads(const std::list<SPATH_ROAD>& roads, int windowType, std::list<SPATH_ROAD>& out)
{
    if (!IsFoldedWindowType(windowType)) {
        out = roads;
        return;
    }
    out.clear();
    std::set<EXPORT_KEY> seen;
    for (const SPATH_ROAD& road : roads) {
        const std::optional<SPATH_ENDPOINT> display = DisplayEnd(road);
        // The first road with a given key wins; later roads with the same key are skipped.
        if (!display || !seen.insert(KeyOf(road, *display)).second)
            continue;
        SPATH_ROAD& made = out.emplace_back();
        made.src = road.src;
        made.dest = *display;
        for (const SPATH_ROUTING& hop : road.routing)
            AddExportedHop(made, hop);
    }
}
