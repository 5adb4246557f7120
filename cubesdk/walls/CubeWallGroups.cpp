/*
 * Finds the wall's driver entries and groups them. GroupByLink walks drivers_ once per link, Tavik
 * first and then Marrow, keeping entries on that link that pass the filter and dropping empty
 * groups. GroupByModel splits each link group by model, and GroupAt turns position words into such
 * a filter. The lookups by position, name or Marrow address return the first matching entry or
 * null; the returned pointers point into drivers_.
 */
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/MarrowItems.h"

#include <algorithm>
#include <tuple>

std::vector<CCubeWall::CUBE_LINK_GROUP> CCubeWall::GroupByLink(const std::function<bool(const CProjector&)>& filter)
{
    std::vector<CUBE_LINK_GROUP> groups;
    // An entry whose link is neither of these two pointers appears in no group.
    for (CComBase* link : {tavikLink_.get(), marrowLink_.get()}) {
        CUBE_LINK_GROUP group{link, {}};
        for (CUBE_WALL_DRIVER& entry : drivers_) {
            if (entry.link == link && filter(*entry.driver))
                group.cubes.push_back(&entry);
        }
        if (!group.cubes.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<CCubeWall::CUBE_LINK_GROUP> CCubeWall::GroupByModel()
{
    // Sorting by name, then row, then column fixes the order of cubes inside each model group.
    // Within a link, model groups follow the map's key order.
    const auto byIdAndPlace = [](const CUBE_WALL_DRIVER* a, const CUBE_WALL_DRIVER* b) {
        return std::tie(a->driver->name, a->driver->row, a->driver->column) <
               std::tie(b->driver->name, b->driver->row, b->driver->column);
    };
    std::vector<CUBE_LINK_GROUP> groups;
    for (CUBE_LINK_GROUP& linkGroup : GroupByLink([](const CProjector&) { return true; })) {
        std::ranges::sort(linkGroup.cubes, byIdAndPlace);
        std::map<std::string, CUBE_LINK_GROUP> byModel;
        for (CUBE_WALL_DRIVER* entry : linkGroup.cubes) {
            CUBE_LINK_GROUP& group = byModel[entry->driver->model];
            group.link = linkGroup.link;
            group.cubes.push_back(entry);
        }
        for (auto& [model, group] : byModel)
            groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<CCubeWall::CUBE_LINK_GROUP> CCubeWall::GroupAt(const std::vector<int32_t>& cubes)
{
    std::set<CUBE_POSITION> positions;
    // Repeated or equal position words collapse into one set entry.
    for (const int32_t value : cubes)
        positions.insert(CubePositionOfWord(value));
    return GroupByLink([&](const CProjector& cube) { return positions.contains({cube.row, cube.column}); });
}

CUBE_WALL_DRIVER* CCubeWall::DriverAt(CUBE_POSITION position)
{
    const auto found = std::ranges::find_if(drivers_, [&](const CUBE_WALL_DRIVER& entry) {
        return entry.driver->row == position.row && entry.driver->column == position.column;
    });
    return found == drivers_.end() ? nullptr : &*found;
}

CUBE_WALL_DRIVER* CCubeWall::LinkedDriverAt(CUBE_POSITION position)
{
    CUBE_WALL_DRIVER* entry = DriverAt(position);
    // A driver with no link counts as absent for operations that must send to it.
    return entry && entry->link ? entry : nullptr;
}

CUBE_WALL_DRIVER* CCubeWall::DriverNamed(const std::string& cubeId)
{
    const auto found = std::ranges::find_if(
        drivers_, [&](const CUBE_WALL_DRIVER& entry) { return entry.driver->name == cubeId; });
    return found == drivers_.end() ? nullptr : &*found;
}

std::string CCubeWall::CubeIdAtMarrowAddress(uint16_t address)
{
    const CUBE_WALL_DRIVER* cube = DriverAt(MarrowCubePosition(address));
    // An address with no driver at its position gives an empty name.
    return cube ? cube->driver->name : std::string();
}
