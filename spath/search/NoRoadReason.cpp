#include "spath/search/NoRoadReason.h"

#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathResourceStore.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SPathVistor.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr const char* kManualConfigure = "Manual Configure: hold Shift or Ctrl while opening Wall Setting";

// How a device output is in use now, as the finder counts it.
struct OUTPUT_USE {
    int useCount = 0;
    int currentInput = -1;
};

// The finder is asked one output at a time, so that its lock is never held while the store is read.
OUTPUT_USE UseOf(const std::string& device, int output)
{
    std::lock_guard finder(CSPathFinder::GetInstance());
    const std::shared_ptr<CSPathDevice> found = CSPathVistor::GetInstance().FindDevice(device);
    const std::shared_ptr<dynamic_outport_link> link = found ? found->GetOutportLink(output) : nullptr;
    return link ? OUTPUT_USE{link->useCount, link->currentInput} : OUTPUT_USE{};
}

// What a source or an input brings of the signal: whether a road leads to it, and, when every road that does
// passes an output that carries something else, that output and the window holding it.
struct FEED {
    bool leads = false;
    std::string taken;
    std::string holder;

    bool Free() const { return leads && taken.empty(); }
};

// A free road wins; else the first road that leads there.
void Keep(FEED& kept, FEED found)
{
    if (found.Free() || (found.leads && !kept.leads))
        kept = std::move(found);
}

class CRoadReason {
public:
    CRoadReason(const ZOLT_RESOURCE& signal, const OUTPUT_HOLDERS& holders) : signal_(signal), holders_(holders)
    {
    }

    // The reason for one cube; empty when it has a free road.
    std::string ForCube(const CUBE_RESOURCE& cube)
    {
        const FEED feed = FromInputs(cube.inport, {});
        const std::string name = CubeName(cube);
        if (feed.Free()) {
            const std::optional<int> holder = LoopHolder(cube);
            return holder ? "No Channel: cube " + name + " is taken by window " + std::to_string(*holder) : "";
        }
        if (feed.leads)
            return "No Channel: " + feed.taken + ", on the way from " + signal_.name + " to cube " + name +
                   ", is taken" + feed.holder;
        for (const SPATH_INPUT_DYNAMIC& input : cube.inport) {
            if (Carries(input) && std::ranges::any_of(input.headwater, IsDeleted))
                return "No Channel: " + InputName(input, name) + " is wired to a deleted device. " + kManualConfigure;
        }
        for (const SPATH_INPUT_DYNAMIC& input : cube.inport) {
            if (input.headwater.empty() && Carries(input))
                return "No Channel: " + InputName(input, name) + " has no source. " + kManualConfigure;
        }
        return "No Channel: no input of cube " + name + " leads to " + signal_.name + ". " + kManualConfigure;
    }

private:
    // A source that is no signal and whose record the store no longer holds: the channels still name a device that
    // was deleted.
    static bool IsDeleted(const SPATH_HEADWATER& source)
    {
        return source.type != RT_SIGNAL && !SPathResourceStore().GetResource(source.type, source.oid);
    }

    static std::string InputName(const SPATH_INPUT_DYNAMIC& input, const std::string& cube)
    {
        return "input " + std::to_string(input.logicno) + " (" +
               GetSignalTypeName(static_cast<uint32_t>(*input.support.begin())) + ") of cube " + cube;
    }

    static std::string CubeName(const BASE_CUBE_RESOURCE& cube)
    {
        char name[24];
        std::snprintf(name, sizeof name, "%.2d-%.2d", cube.index.y + 1, cube.index.x + 1);
        return name;
    }

    // The window whose road ends in the cube's loop: a panel shows one window, so its road is the one that
    // stands in the way once the cube's inputs are free.
    std::optional<int> LoopHolder(const BASE_CUBE_RESOURCE& cube) const
    {
        const std::string loop = std::string(kSPathLoopPrefix) + cube.oid;
        const auto held = holders_.lower_bound({loop, INT_MIN});
        if (held == holders_.end() || held->first.first != loop)
            return std::nullopt;
        return held->second;
    }

    bool Carries(const SPATH_INPUT_DYNAMIC& input) const
    {
        const auto* signal = dynamic_cast<const BASE_SIGNAL_RESOURCE*>(&signal_);
        return !input.support.empty() && (!signal || input.support.contains(signal->output));
    }

    // The inputs among `allowed` (empty: all).
    FEED FromInputs(const std::vector<SPATH_INPUT_DYNAMIC>& inputs, const std::set<int>& allowed)
    {
        FEED kept;
        for (const SPATH_INPUT_DYNAMIC& input : inputs) {
            if (allowed.empty() || allowed.contains(input.logicno))
                Keep(kept, FromInput(input));
        }
        return kept;
    }

    FEED FromInput(const SPATH_INPUT_DYNAMIC& input)
    {
        FEED kept;
        for (const SPATH_HEADWATER& source : input.headwater)
            Keep(kept, FromSource(source));
        return kept;
    }

    FEED FromSource(const SPATH_HEADWATER& source)
    {
        if (source.type == RT_SIGNAL)
            return {EqualsNoCase(source.oid, signal_.oid), {}, {}};
        if (path_.contains(source.oid))
            return {};
        const ZOLT_RESOURCE_PTR record = SPathResourceStore().GetResource(source.type, source.oid);
        // A deleted device leads nowhere.
        if (!record)
            return {};
        const auto* device = dynamic_cast<const MDEVICE_RESOURCE*>(record.get());
        // Cubes' loops, processors and the like are not read here: such a road may well be free.
        if (!device)
            return {true, {}, {}};
        std::set<int> allowed;
        if (const auto* matrix = dynamic_cast<const MATRIX_RESOURCE*>(device)) {
            for (const SPATH_OUTPUT_STATIC& output : matrix->outport) {
                if (output.logicno == source.channel)
                    allowed = output.availableinput;
            }
        }
        path_.insert(source.oid);
        FEED upstream;
        std::set<int> freeInputs;
        for (const SPATH_INPUT_DYNAMIC& input : device->inport) {
            if (!allowed.empty() && !allowed.contains(input.logicno))
                continue;
            FEED feed = FromInput(input);
            if (feed.Free())
                freeInputs.insert(input.logicno);
            Keep(upstream, std::move(feed));
        }
        path_.erase(source.oid);
        if (!upstream.leads)
            return {};
        // An output already switched to a road of the signal carries it further.
        const OUTPUT_USE use = UseOf(source.oid, source.channel);
        if (use.useCount > 0 && !freeInputs.contains(use.currentInput))
            return Taken(*device, source.channel);
        return upstream;
    }

    FEED Taken(const ZOLT_RESOURCE& device, int output) const
    {
        const std::string name = device.name.empty() ? device.oid : device.name;
        FEED taken{true, "output " + std::to_string(output) + " of " + name, {}};
        if (const auto holder = holders_.find({device.oid, output}); holder != holders_.end())
            taken.holder = " by window " + std::to_string(holder->second);
        return taken;
    }

    const ZOLT_RESOURCE& signal_;
    const OUTPUT_HOLDERS& holders_;
    // The devices of the road being walked, so that a loop of feeds ends.
    std::set<std::string> path_;
};

} // namespace

std::string ExplainNoRoad(
    const WALL_RESOURCE& wall, const ZOLT_RESOURCE& signal, const WND_RECT& rect, const OUTPUT_HOLDERS& holders)
{
    // The stored record names the signal and its type, which a dragged one may lack.
    ZOLT_RESOURCE_PTR stored = SPathResourceStore().GetResource(signal.type, signal.oid);
    CRoadReason reason(stored ? *stored : signal, holders);
    std::vector<const WALL_UNIT_INDEX*> cubes;
    for (const WALL_UNIT_INDEX& cube : wall.lsp) {
        const WND_RECT area{
            cube.index.x * wall.unitwidth, cube.index.y * wall.unitheight, wall.unitwidth, wall.unitheight};
        if (area.Overlaps(rect))
            cubes.push_back(&cube);
    }
    std::ranges::sort(cubes, [](const WALL_UNIT_INDEX* a, const WALL_UNIT_INDEX* b) {
        return std::pair(a->index.y, a->index.x) < std::pair(b->index.y, b->index.x);
    });
    for (const WALL_UNIT_INDEX* cube : cubes) {
        const auto record =
            std::dynamic_pointer_cast<CUBE_RESOURCE>(SPathResourceStore().GetResource(RT_UNIT, cube->oid));
        if (!record)
            continue;
        if (std::string text = reason.ForCube(*record); !text.empty())
            return text;
    }
    return {};
}
