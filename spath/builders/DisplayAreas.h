#pragma once

#include "model/records/ProcessorRecords.h"
#include "spath/graph/SPathNodes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One display area of a processor while its nodes are built: an output of a display entry (entry area), or a
// group of entries (ip or pair group area). Its name and window channels come from the entry it stands for
// (a group: the first entry that made it).
struct RPO_DISPLAY_RESOURCE {
    using NameFn = std::string (*)(std::string_view owner, const SIGNAL_BOARD& entry);
    using ChannelFn = uint32_t (*)(const SIGNAL_BOARD& entry, uint8_t index);

    virtual ~RPO_DISPLAY_RESOURCE() = default;
    virtual const std::string& GetName();
    virtual uint32_t GetChannel(uint8_t index) const;

    // Windows of the area.
    int count = 0;
    // Entry areas feed other devices; groups feed only their entry areas.
    bool hasOutputs = false;
    NameFn nameFn = nullptr;
    ChannelFn channelFn = nullptr;
    std::string name;
    const std::string* owner = nullptr;
    const SIGNAL_BOARD* entry = nullptr;
};

// A port area, named and numbered by the unit the entry feeds: "<cube.y>-<cube.x>|<oid>" and
// 0xF0000000 | (cube.y & 0xFFF) << 16 | cube.x << 8 | index.
struct RPO_DISPLAY_RESOURCE2 : RPO_DISPLAY_RESOURCE {
    const std::string& GetName() override;
    uint32_t GetChannel(uint8_t index) const override;
};

// The display areas of one processor, in the order they were made: areas that hang below the processor, each
// with the entry areas below it when it is a group. It owns the areas; the entries and the owner identifier
// must outlive it.
class CDisplayAreaMap {
public:
    explicit CDisplayAreaMap(const std::string& owner) : owner_(owner) {}

    // An area below the processor, or below the group.
    RPO_DISPLAY_RESOURCE& AddEntryArea(const SIGNAL_BOARD& entry, int count, RPO_DISPLAY_RESOURCE* group = nullptr);
    RPO_DISPLAY_RESOURCE& AddPortArea(const SIGNAL_BOARD& entry, int count);
    // The group of the entry's ip ("<ip>|<oid>"), or of its channel pair ("<ip>_1_2|<oid>", "<ip>_3_4|<oid>"),
    // made with the count on first use.
    RPO_DISPLAY_RESOURCE& GetIpGroupArea(const SIGNAL_BOARD& entry, int count);
    RPO_DISPLAY_RESOURCE& GetPairGroupArea(const SIGNAL_BOARD& entry, int count);

    using AREA_TREE = std::vector<std::pair<RPO_DISPLAY_RESOURCE*, std::vector<RPO_DISPLAY_RESOURCE*>>>;
    const AREA_TREE& Areas() const { return tree_; }

private:
    RPO_DISPLAY_RESOURCE& Add(std::unique_ptr<RPO_DISPLAY_RESOURCE> area, const SIGNAL_BOARD& entry, int count,
                              RPO_DISPLAY_RESOURCE* group);
    RPO_DISPLAY_RESOURCE& GetGroupArea(RPO_DISPLAY_RESOURCE::NameFn nameFn, RPO_DISPLAY_RESOURCE::ChannelFn channelFn,
                                       const SIGNAL_BOARD& entry, int count);

    const std::string& owner_;
    std::vector<std::unique_ptr<RPO_DISPLAY_RESOURCE>> owned_;
    AREA_TREE tree_;
    std::map<std::string, RPO_DISPLAY_RESOURCE*> groups_;
};

// The area node below its parent (the processor or the area's group): one input per window, each fed by a new
// DRGB output of the parent; an entry area also gets one output per window from 0xF0EE00F1 on. No more windows
// than the limit.
std::unique_ptr<MySPathDevice<SPathProcDisplay>> BuildDisplayAreaNode(uint32_t limit, RPO_DISPLAY_RESOURCE& area,
                                                                     const SPathDevice& parent,
                                                                     std::vector<SPATH_OUTPUT_STATIC>& parentOutputs);
