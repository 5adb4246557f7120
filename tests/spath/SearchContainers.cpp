/*
 * Owns every container of one path search so tests can start walks and drivers by hand. State and
 * DriveFrom hand out pointers to these members, so this struct must outlive any state or drive
 * built from it. Clear empties them between searches, and SignalTarget appends sources that
 * targets point into.
 */
#include "spath/SearchContainers.h"

#include "model/vocabulary/ResourceTypes.h"

#include <utility>

void SPathSearchContainers::Clear()
{
    roads.clear();
    extraRoads.clear();
    steps.clear();
    // Clears the nine device sets by address in one loop.
    for (SPATH_DEVICE_SET* set :
         {&reachable, &avoided, &used, &visited, &streamers, &others, &classification1, &classification2, &scratch})
        set->clear();
    passThrough.clear();
    refused.clear();
    // sources is left alone, so targets made earlier by SignalTarget keep pointing at live
    // entries.
    pairs.clear();
}

SPATH_WALK_STATE SPathSearchContainers::State()
{
    // The walk state also points at names, subWalk and scratch, which the drive has no fields for.
    return {.reachable = &reachable,
            .roads = &roads,
            .extraRoads = &extraRoads,
            .subWalk = &subWalk,
            .steps = &steps,
            .avoided = &avoided,
            .passThrough = &passThrough,
            .refused = &refused,
            .used = &used,
            .visited = &visited,
            .streamers = &streamers,
            .others = &others,
            .nameSet = &names,
            .pairChoice = &pairs,
            .classification1 = &classification1,
            .classification2 = &classification2,
            .scratch = &scratch};
}

SPATH_DRIVE SPathSearchContainers::DriveFrom(std::shared_ptr<CSPathDevice> start, int input)
{
    // Unlike State, the drive carries the start device and input.
    return {.start = std::move(start),
            .input = input,
            .reachable = &reachable,
            .roads = &roads,
            .extraRoads = &extraRoads,
            .steps = &steps,
            .avoided = &avoided,
            .passThrough = &passThrough,
            .used = &used,
            .visited = &visited,
            .refused = &refused,
            .pairChoice = &pairs,
            .classification1 = &classification1,
            .classification2 = &classification2,
            .streamers = &streamers,
            .others = &others};
}

SPathSignalTarget SPathSearchContainers::SignalTarget(const std::string& name)
{
    // std::list keeps each source at a fixed address, so the pointer taken from back() stays valid
    // as more targets are made.
    sources.push_back({name, -1, 0, RT_SIGNAL});
    return {nullptr, &sources.back()};
}
