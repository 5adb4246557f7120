/*
 * Builds the baseline's upstream map from resource records and searches it breadth first.
 * BuildRawUpstream maps each matrix and cube oid to the oids that feed its inputs. An input with
 * no headwater that carries IP video is fed from one shared hub name, and the hub in turn lists
 * every matrix with an IP video output. FindRawPath walks that map from the display toward the
 * source, and CountRawUses tallies hops by device and output port.
 */
#include "bench/spath/RawInstallation.h"

#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "spath/graph/SignalTypes.h"

#include <deque>
#include <unordered_set>

namespace {

// One node stands for every IP video link, so a matrix with an IP video output and a device with a
// headwaterless IP video input are always two hops apart.
constexpr const char* kRawHub = "IP network";

void AddInputs(RAW_UPSTREAM& upstream, const std::string& device, const std::vector<SPATH_INPUT_DYNAMIC>& inputs)
{
    // The device's list is created even when it has no inputs; duplicate feeders are kept and
    // FindRawPath skips them.
    std::vector<std::string>& fed = upstream[device];
    for (const SPATH_INPUT_DYNAMIC& input : inputs) {
        for (const SPATH_HEADWATER& source : input.headwater)
            fed.push_back(source.oid);
        // An input that names headwaters is fed only by them; the hub is added only when there are
        // none.
        if (input.headwater.empty() && Carries(input.support, ST_IPVIDEO))
            fed.push_back(kRawHub);
    }
}

} // namespace

RAW_UPSTREAM BuildRawUpstream(const std::vector<ZOLT_RESOURCE_PTR>& records)
{
    RAW_UPSTREAM upstream;
    for (const ZOLT_RESOURCE_PTR& record : records) {
        if (const auto* matrix = dynamic_cast<const MATRIX_RESOURCE*>(record.get())) {
            AddInputs(upstream, matrix->oid, matrix->inport);
            // A matrix with several IP video outputs is appended to the hub once per output; cube
            // outputs are never read.
            for (const SPATH_OUTPUT_STATIC& output : matrix->outport)
                if (Carries(output.support, ST_IPVIDEO))
                    upstream[kRawHub].push_back(matrix->oid);
        } else if (const auto* cube = dynamic_cast<const CUBE_RESOURCE*>(record.get())) {
            AddInputs(upstream, cube->oid, cube->inport);
        }
    }
    return upstream;
}

std::vector<std::string> FindRawPath(const RAW_UPSTREAM& upstream, const std::string& display,
                                     const std::string& source)
{
    // reachedFrom is both the visited set and the back links, each feeder mapped to the device it
    // feeds; the display's empty link ends the walk back.
    std::unordered_map<std::string, std::string> reachedFrom{{display, ""}};
    std::deque<std::string> next{display};
    while (!next.empty()) {
        const std::string device = next.front();
        next.pop_front();
        // Breadth first, so the source leaves the queue by the fewest hops; the path is listed
        // from the source down, e.g. display D fed by M, M fed by S gives {S, M, D}, and display
        // equal to source gives {display}.
        if (device == source) {
            std::vector<std::string> path;
            for (std::string at = device; !at.empty(); at = reachedFrom[at])
                path.push_back(at);
            return path;
        }
        // Devices with no entry, such as pure sources, feed nothing further.
        const auto fed = upstream.find(device);
        if (fed == upstream.end())
            continue;
        for (const std::string& feeder : fed->second)
            if (reachedFrom.emplace(feeder, device).second)
                next.push_back(feeder);
    }
    return {};
}

void CountRawUses(std::map<std::pair<std::string, int>, int>& uses, const SPATH_ROAD_LIST& roads, int step)
{
    // The step is added to the count of each (device, output port) hop, so a positive step counts
    // up and a negative one down; entries that return to zero stay in the map.
    for (const SPATH_ROAD& road : roads)
        for (const SPATH_ROUTING& hop : road.routing)
            uses[{hop.oid, hop.outport}] += step;
}
