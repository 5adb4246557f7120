#pragma once

#include "spath/graph/InportHeadwater.h"
#include "spath/graph/SPathRoads.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Tells, from a set of roads, what feeds a given input of a device.
class IGenSPathHeadwater {
public:
    virtual ~IGenSPathHeadwater() = default;
    // The element that feeds that input of the named element, or null when no road says. The headwater
    // belongs to the generator.
    virtual CInportHeadwater* Get(const std::string& identifier, int input) = 0;
};

// The first road that ends at that input or passes through it names what feeds it: the element before, whose
// headwater asks the same generator further upstream. Null when no road does.
std::unique_ptr<CInportHeadwater> FindRoadUpstream(const SPATH_ROAD_VIEW_LIST& roads, const std::string& identifier,
                                                   int input, IGenSPathHeadwater* generator);

// A generator over one road list, which must outlive it; a null list answers nothing. Each (identifier,
// input) is searched once, and its headwater stays valid while the generator lives.
class CGenSPathHeadwater : public IGenSPathHeadwater {
public:
    CInportHeadwater* Get(const std::string& identifier, int input) override;
    // The roads as views; null without a road list.
    virtual const SPATH_ROAD_VIEW_LIST* Roads() = 0;

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<CInportHeadwater>> answers_;
};

// Over roads held elsewhere: the views are made at the first request.
template <class RoadList>
class CGenSPathHeadwaterOver : public CGenSPathHeadwater {
public:
    explicit CGenSPathHeadwaterOver(const RoadList* roads) : roads_(roads) {}

    const SPATH_ROAD_VIEW_LIST* Roads() override
    {
        if (!roads_)
            return nullptr;
        if (!views_) {
            views_.emplace();
            for (const auto& road : *roads_)
                views_->push_back(MakeRoadView(Road(road)));
        }
        return &*views_;
    }

private:
    static const SPATH_ROAD& Road(const SPATH_ROAD& road) { return road; }
    static const SPATH_ROAD& Road(const SPATH_ROAD* road) { return *road; }

    const RoadList* roads_;
    std::optional<SPATH_ROAD_VIEW_LIST> views_;
};

// Over a list of roads.
class CGenSPathHeadwater1 : public CGenSPathHeadwaterOver<SPATH_ROAD_LIST> {
public:
    using CGenSPathHeadwaterOver::CGenSPathHeadwaterOver;
};

// Over a list of road views.
class CGenSPathHeadwater2 : public CGenSPathHeadwater {
public:
    explicit CGenSPathHeadwater2(const SPATH_ROAD_VIEW_LIST* roads) : roads_(roads) {}
    const SPATH_ROAD_VIEW_LIST* Roads() override { return roads_; }

private:
    const SPATH_ROAD_VIEW_LIST* roads_;
};

// Over a list of pointers to roads.
class CGenSPathHeadwater3 : public CGenSPathHeadwaterOver<SPATH_ROAD_POINTER_LIST> {
public:
    using CGenSPathHeadwaterOver::CGenSPathHeadwaterOver;
};
