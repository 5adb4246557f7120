/*
 * Keeps the display areas of one processor while its nodes are built, and turns each area into a
 * display node. CDisplayAreaMap owns every area, lists the top-level areas with the entry areas
 * placed below each group, and finds groups by the name their name function gives.
 * BuildDisplayAreaNode then links an area to its parent by adding matching outputs to the parent
 * and inputs to the area. Plain areas take their names and channels from function pointers; port
 * areas take them from the entry's cube position.
 */
#include "spath/builders/DisplayAreas.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/DisplayAreaOutputs.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>

namespace {

std::string EntryAreaName(std::string_view owner, const SIGNAL_BOARD& entry)
{
    return MakeSPathChannelKey(owner, entry);
}

} // namespace

const std::string& RPO_DISPLAY_RESOURCE::GetName()
{
    // The name is rebuilt on each call and kept in the member, so the returned reference stays
    // valid until the next call.
    name = nameFn(*owner, *entry);
    return name;
}

uint32_t RPO_DISPLAY_RESOURCE::GetChannel(uint8_t index) const
{
    return channelFn(*entry, index);
}

const std::string& RPO_DISPLAY_RESOURCE2::GetName()
{
    name = MakeSPathPortKey(entry->cube, *owner);
    return name;
}

uint32_t RPO_DISPLAY_RESOURCE2::GetChannel(uint8_t index) const
{
    // Example: cube y 1, x 2 and index 3 give 0xF0010203. Only y is masked to 12 bits.
    return 0xF0000000u | (ChannelCode(entry->cube.y) & 0xFFF) << 16 | ChannelCode(entry->cube.x) << 8 | index;
}

RPO_DISPLAY_RESOURCE& CDisplayAreaMap::Add(std::unique_ptr<RPO_DISPLAY_RESOURCE> area, const SIGNAL_BOARD& entry,
                                           int count, RPO_DISPLAY_RESOURCE* group)
{
    area->count = count;
    area->owner = &owner_;
    area->entry = &entry;
    RPO_DISPLAY_RESOURCE& added = *owned_.emplace_back(std::move(area));
    // owned_ holds ownership while tree_ only points. A group passed in must be a top-level area
    // of this same map, such as one GetGroupArea returned.
    if (!group) {
        tree_.emplace_back(&added, std::vector<RPO_DISPLAY_RESOURCE*>{});
        return added;
    }
    const auto parent = std::find_if(tree_.begin(), tree_.end(), [&](const auto& top) { return top.first == group; });
    parent->second.push_back(&added);
    return added;
}

RPO_DISPLAY_RESOURCE& CDisplayAreaMap::AddEntryArea(const SIGNAL_BOARD& entry, int count, RPO_DISPLAY_RESOURCE* group)
{
    auto area = std::make_unique<RPO_DISPLAY_RESOURCE>();
    area->hasOutputs = true;
    area->nameFn = &EntryAreaName;
    area->channelFn = &MakeDisplayAreaCode2;
    return Add(std::move(area), entry, count, group);
}

RPO_DISPLAY_RESOURCE& CDisplayAreaMap::AddPortArea(const SIGNAL_BOARD& entry, int count)
{
    auto area = std::make_unique<RPO_DISPLAY_RESOURCE2>();
    area->hasOutputs = true;
    return Add(std::move(area), entry, count, nullptr);
}

RPO_DISPLAY_RESOURCE& CDisplayAreaMap::GetGroupArea(RPO_DISPLAY_RESOURCE::NameFn nameFn,
                                                    RPO_DISPLAY_RESOURCE::ChannelFn channelFn,
                                                    const SIGNAL_BOARD& entry, int count)
{
    // The owner is the same for every area, so the name tells the groups apart as the group's key does.
    RPO_DISPLAY_RESOURCE*& group = groups_[nameFn(owner_, entry)];
    // The count and functions are fixed by the first entry of a name; later calls for that name
    // return the same area and ignore their own count.
    if (!group) {
        auto area = std::make_unique<RPO_DISPLAY_RESOURCE>();
        area->nameFn = nameFn;
        area->channelFn = channelFn;
        group = &Add(std::move(area), entry, count, nullptr);
    }
    return *group;
}

RPO_DISPLAY_RESOURCE& CDisplayAreaMap::GetIpGroupArea(const SIGNAL_BOARD& entry, int count)
{
    return GetGroupArea(&MakeSPathNameKey, &MakeDisplayAreaCode, entry, count);
}

RPO_DISPLAY_RESOURCE& CDisplayAreaMap::GetPairGroupArea(const SIGNAL_BOARD& entry, int count)
{
    return GetGroupArea(&MakeSPathPairKey, &MakeDisplayAreaCode2, entry, count);
}

std::unique_ptr<MySPathDevice<SPathProcDisplay>> BuildDisplayAreaNode(uint32_t limit, RPO_DISPLAY_RESOURCE& area,
                                                                     const SPathDevice& parent,
                                                                     std::vector<SPATH_OUTPUT_STATIC>& parentOutputs)
{
    auto node = std::make_unique<MySPathDevice<SPathProcDisplay>>(parent.model, area.GetName());
    // Example: count 4 with limit 2 builds windows 1 and 2 only.
    const uint32_t windows = std::min(static_cast<uint32_t>(area.count), limit);
    // Window indices start at 1 for channel codes. Each window adds one output to the parent and
    // one input that this output feeds.
    for (uint32_t index = 1; index <= windows; ++index) {
        const uint32_t channel = area.GetChannel(static_cast<uint8_t>(index));
        parentOutputs.push_back(NewOutput(channel, {ST_DRGB}));
        node->ownInputs.push_back(NewInput(channel, {ST_DRGB}, {{parent.oid, parent.type, static_cast<int>(channel)}}));
    }
    // Outputs count from 0, so window 1 takes kFirstDisplayAreaOutput and window 2 takes the next
    // number.
    if (area.hasOutputs)
        for (uint32_t index = 0; index < windows; ++index)
            node->ownOutputs.push_back(NewOutput(kFirstDisplayAreaOutput + index, {ST_DRGB}));
    return node;
}
