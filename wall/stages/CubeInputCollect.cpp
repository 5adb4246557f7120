/*
 * Collects, for one window's roads, the cube inputs that carry the picture and the channel
 * parameters of those inputs, and works out the signal's resolution class. CollectCubeInputs walks
 * the roads in order and hands each hop that enters a cube to one CCubeInputCollector. The
 * collector loads parameters into the caller's shared map and asks the cube SDK, or the signal's
 * 3D format, for the class. The per-device lookup budget in paramCounts is spent across calls, and
 * OneLookupPerCubeDevice builds one such budget.
 */
#include "model/helpers/TypedName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/stages/CubeSteps.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/SourcePoint.h"

#include <algorithm>
#include <cstdint>

namespace {

// The class of a plain signal, which offline-debug assumes, and of a 3D signal, whose model tells its format.
constexpr int kPlainResolutionClass = 10;
constexpr int k3DResolutionClass = 12;

int InputCode(int packedInput)
{
    // Example: packed input 0x0305 gives code 0x05.
    return packedInput & 0xFF;
}

// A cube interface, or the decoder that combines a cube's quarter pictures.
bool EntersCube(const SPATH_ROUTING& hop)
{
    return hop.type == RT_UNITINTERFACE || hop.type == RT_UNITNDECOLLATOR;
}

// Without a set every input is allowed, with an empty one none.
bool IsAllowed(const CUBE_ALLOWED_INPUTS* allowedInputs, const std::string& device, int packedInput)
{
    if (!allowedInputs)
        return true;
    const auto found = allowedInputs->find(device);
    // The input is allowed when any key's input set for the device holds the packed input.
    return found != allowedInputs->end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const auto& keyInputs) { return keyInputs.second.count(packedInput) > 0; });
}

// Collects for one window, in road order.
class CCubeInputCollector {
public:
    CCubeInputCollector(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads, const std::string& paramKey,
                        CHANNEL_PARAM_MAP& paramMap, std::map<std::string, int>& paramCounts)
        : multiWall_(multiWall), roads_(roads), paramKey_(paramKey), paramMap_(paramMap), paramCounts_(paramCounts)
    {
    }

    // The parameters of a cube interface's input; the owner is the latest road source with a type, else the
    // current road's first hop.
    void LoadParams(const SPATH_ROAD& road, const SPATH_ROUTING& hop, CUBE_INPUT& own)
    {
        const CUBE_POSITION cube = CubePositionOfInput(static_cast<uint32_t>(hop.inport));
        // The first hop to reach a cube creates its entry. Later hops on the same cube keep that
        // code and output type but may still look up parameters into it.
        const auto [entry, made] = paramMap_.try_emplace(cube);
        if (made)
            entry->second = CHANNEL_PARAM_ENTRY{InputCode(hop.inport), hop.inportoutput, {}};
        const auto count = paramCounts_.find(hop.oid);
        // Each device's count is a lookup budget spent here. With a count of 1 only the device's
        // first qualifying hop looks up parameters, and devices missing from the map get none.
        if (count != paramCounts_.end() && count->second > 0) {
            const SPATH_ROUTING& first = road.routing.front();
            const SPATH_ENDPOINT owner =
                owner_ ? *owner_ : MakeEndpoint(first.oid, first.type, first.inport, first.inportoutput);
            const std::string model = multiWall_.GetDeviceModel(hop.oid);
            const PARAM_FILE_KEY key{hop.oid, hop.type, InputCode(hop.inport), hop.inportoutput, 0, false, model};
            multiWall_.Neighbours().paramLookup->LookupParamXml(owner, key, paramKey_, entry->second.params);
            --count->second;
        }
        // hasParams is set only for the road's own destination cube. It is also set when an
        // earlier hop already filled that cube's entry.
        if (!entry->second.params.empty() && cube == own.cube)
            own.hasParams = true;
    }

    void ResolveClass(const SPATH_ROUTING& hop, int& resolutionClass)
    {
        // In offline debug the SDK is not asked.
        if (IsOfflineDebug()) {
            resolutionClass = kPlainResolutionClass;
        } else {
            SIGNAL_RESOLUTION_INFO info;
            multiWall_.Neighbours().cubeSdk->GetSignalResolution(std::string(SplitTypedName(hop.oid)), 1,
                                                                 static_cast<uint8_t>(InputCode(hop.inport)), info);
            resolutionClass = info.resolutionClass;
        }
        int format3D = 0;
        // A 3D class is replaced by the format from the signal's model when one is found;
        // otherwise it stays 12.
        if (resolutionClass == k3DResolutionClass && GetSignal3DFormat(multiWall_, roads_, format3D))
            resolutionClass = format3D;
    }

    void SetOwner(const SPATH_ENDPOINT* owner) { owner_ = owner; }

private:
    CMultiWall& multiWall_;
    const std::list<SPATH_ROAD>& roads_;
    const std::string& paramKey_;
    CHANNEL_PARAM_MAP& paramMap_;
    std::map<std::string, int>& paramCounts_;
    const SPATH_ENDPOINT* owner_ = nullptr;
};

} // namespace

void CollectCubeInputs(CMultiWall& multiWall, CUBE_INPUT_LIST& cubeInputs, int& resolutionClass,
                       const std::list<SPATH_ROAD>& roads, const std::string& paramKey, CHANNEL_PARAM_MAP& paramMap,
                       std::map<std::string, int>& paramCounts, const CUBE_ALLOWED_INPUTS* allowedInputs,
                       std::list<CUBE_POSITION>& cubePositions, const CUBE_POSITION_SET* excludedCubes)
{
    CCubeInputCollector collector(multiWall, roads, paramKey, paramMap, paramCounts);
    CUBE_POSITION_SET seen;
    for (const SPATH_ROAD& road : roads) {
        // The owner is set before the duplicate check, so a skipped road's typed source still owns
        // the parameters of later roads.
        if (road.src.type != 0)
            collector.SetOwner(&road.src);
        const CUBE_POSITION cube = CubePositionOfInput(static_cast<uint32_t>(road.dest.channel));
        // A road to a cube already seen adds nothing: no input, no lookups, no class and no
        // position.
        if (!seen.insert(cube).second)
            continue;
        CUBE_INPUT& own = cubeInputs.emplace_back(CUBE_INPUT{cube, InputCode(road.dest.channel), false});
        for (const SPATH_ROUTING& hop : road.routing) {
            if (!EntersCube(hop))
                continue;
            const CUBE_POSITION inputCube = CubePositionOfInput(static_cast<uint32_t>(hop.inport));
            // Exclusion is tested on the hop's own input cube, not the road's destination.
            const bool excluded = excludedCubes && excludedCubes->count(inputCube);
            if (!excluded && IsAllowed(allowedInputs, hop.oid, hop.inport))
                collector.LoadParams(road, hop, own);
            // Loop hops never set the class. Every other hop overwrites it, so the last such hop
            // of the last new road decides.
            if (hop.inportoutput != ST_LOOP)
                collector.ResolveClass(hop, resolutionClass);
        }
        // cubePositions follows cubeInputs one to one.
        cubePositions.push_back(cube);
    }
}

std::map<std::string, int> OneLookupPerCubeDevice(const std::list<SPATH_ROAD>& roads)
{
    std::map<std::string, int> lookups;
    for (const SPATH_ROAD& road : roads) {
        for (const SPATH_ROUTING& hop : road.routing) {
            // Every cube device gets a budget of one lookup, however many hops enter it.
            if (EntersCube(hop))
                lookups[hop.oid] = 1;
        }
    }
    return lookups;
}

bool GetSignal3DFormat(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads, int& format)
{
    static const std::map<std::string, int> kFormats{
        {"@Dual-Link", 10},
        {"@DP", 10},
        {"@HDMI", 10},
        {"@Dual-Link@3D_FrameSequential", 1},
        {"@DP@3D_FramePacking", 2},
        {"@DP@3D_SideBSideFull", 3},
        {"@DP@3D_TopABtmHalf", 4},
        {"@DP@3D_SideBSideHalf", 5},
        {"@HDMI@3D_FramePacking", 6},
        {"@HDMI@3D_SideBSideFull", 7},
        {"@HDMI@3D_TopABtmHalf", 8},
        {"@HDMI@3D_SideBSideHalf", 9},
    };
    // Only the first road's source is consulted, and it must be a signal.
    if (roads.empty() || roads.front().src.type != RT_SIGNAL)
        return false;
    const auto signal = std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(
        multiWall.Neighbours().resources->GetResource(RT_SIGNAL, roads.front().src.oid));
    if (!signal)
        return false;
    // A signal without a model counts as plain.
    if (signal->model.empty()) {
        format = kPlainResolutionClass;
        return true;
    }
    // Model names are matched exactly. An unknown model leaves format untouched and returns false.
    const auto found = kFormats.find(signal->model);
    if (found == kFormats.end())
        return false;
    format = found->second;
    return true;
}
