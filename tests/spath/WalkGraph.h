#pragma once

#include "spath/RoadOccupation.h"
#include "spath/SearchContainers.h"

#include <string>

inline constexpr int kHdmi = 7;
inline constexpr RESULT_STATUS kFound(MODULE_SPATH, 0);
inline constexpr RESULT_STATUS kNoRoad(MODULE_SPATH, 0x1003);

// A route graph with every container of one search, for walks and drivers started by hand. The store holds the
// HDMI signal S of model CamA.
class WalkGraphTest : public RoadOccupationTest, protected SPathSearchContainers {
protected:
    void SetUp() override;
    void TearDown() override;
    // An empty graph and empty containers, as at the start of a test.
    void ResetGraph();

    // The containers of a driver from the named device's input (or, for drivers started at a node, output).
    SPATH_DRIVE Drive(const std::string& start, int input = -1);
    SPATH_NODE NodeAt(const std::string& device, int channel) const;

    // The roads, one a line: "src > hop in>out > ... > dest", devices with their channel after ':'.
    static std::string Text(const SPATH_ROAD_LIST& roads);
    // Every output in use as "device:output<-input xcount", in device and output order.
    std::string Uses() const;
};
