/*
 * Answers which element feeds a given input by searching road views, caching each answer per
 * (identifier, input). FindRoadUpstream builds a CInportHeadwater that carries the generator, so
 * asking that headwater for its upstream continues the search further up the same roads.
 */
#include "spath/graph/GenSPathHeadwater.h"

namespace {

std::unique_ptr<CInportHeadwater> HeadwaterOf(const SPATH_UPSTREAM& element, IGenSPathHeadwater* generator)
{
    return std::make_unique<CInportHeadwater>(*element.record, element.type, element.inport, element.outport,
                                              element.inportSignalType, element.outportSignalType, generator);
}

} // namespace

std::unique_ptr<CInportHeadwater> FindRoadUpstream(const SPATH_ROAD_VIEW_LIST& roads, const std::string& identifier,
                                                   int input, IGenSPathHeadwater* generator)
{
    for (const SPATH_ROAD_VIEW& road : roads) {
        if (road.dest && road.dest->oid == identifier && road.dest->channel == input)
            return HeadwaterOf(DescribeRoadEnd(road), generator);
        const SPATH_ROUTING* previous = nullptr;
        for (const SPATH_ROUTING* hop : road.routing) {
            if (hop->oid == identifier && hop->inport == input)
                return HeadwaterOf(previous ? DescribeUpstream(*previous) : DescribeUpstream(*road.src), generator);
            previous = hop;
        }
    }
    return nullptr;
}

CInportHeadwater* CGenSPathHeadwater::Get(const std::string& identifier, int input)
{
    const SPATH_ROAD_VIEW_LIST* roads = Roads();
    if (!roads)
        return nullptr;
    // try_emplace stores a null entry first, so a search that finds nothing is cached too and not
    // repeated.
    const auto [answer, added] = answers_.try_emplace({identifier, input});
    if (added)
        answer->second = FindRoadUpstream(*roads, identifier, input, this);
    return answer->second.get();
}
