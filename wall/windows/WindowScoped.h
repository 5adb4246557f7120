#pragma once

#include "model/records/ResourceRecords.h"
#include "model/records/WndOpResult.h"
#include "spath/graph/SwitchPlan.h"
#include "wall/walls/CubeInputs.h"
#include "wall/walls/ProcessorPart.h"
#include "wall/walls/SourcePoint.h"
#include "wall/walls/WallWndMgr.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

// A window while one operation works on it. The working set owns the window and its result until they are
// taken out (the window back to a list, the result to the caller's results); whatever it still holds dies with it.
// The finder records into its maps through the occupy and release records, which point at the set's own maps.
struct INNER_ZOLT_WINDOW_SCOPED {
    INNER_ZOLT_WINDOW_SCOPED(std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree, WINDOW_PTR window);
    virtual ~INNER_ZOLT_WINDOW_SCOPED() = default;
    INNER_ZOLT_WINDOW_SCOPED(const INNER_ZOLT_WINDOW_SCOPED&) = delete;
    INNER_ZOLT_WINDOW_SCOPED& operator=(const INNER_ZOLT_WINDOW_SCOPED&) = delete;

    WINDOW_PTR window;
    std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree;
    // Results of the per-window steps, gathered until the result is completed.
    std::list<DEVICE_CMD_RESULT> deviceResults;
    // The cubes that the window's roads reach.
    std::list<CUBE_POSITION> cubePositions;
    // Handed to the cube SDK's window placement.
    int resolutionClass = 0;
    bool imageStopped = false;
    // The window takes the place of an earlier one, announced with the replace text.
    bool replace = false;
    std::string replaceText;
    // Orders the windows of a staged application.
    int orderKey = 0;

    SPATH_SWITCH_MAP processorSwitches;
    // No device records here; reset and reconciled with the others, never sent.
    SPATH_SWITCH_MAP auxiliarySwitches;
    // Device -> channel -> packed cube inputs.
    SPATH_SWITCH_MAP innerSwitches;
    // Device -> inner key -> packed cube inputs.
    SPATH_SWITCH_MAP loopSwitches;
    SPATH_SWITCH_MAP quarterPictureSwitches;
    // Matrix devices, switched through their controllers.
    SPATH_SWITCH_MAP controllerSwitches;
    // No device records here; never sent.
    SPATH_SWITCH_MAP secondControllerSwitches;
    // Processor inputs noted while occupying; made by the finder when it first notes one.
    std::shared_ptr<SPATH_ACCEPTED_MAP> signalChannels;

    SPATH_SWITCH_MAP processorReleases;
    SPATH_SWITCH_MAP auxiliaryReleases;
    SPATH_SWITCH_MAP innerReleases;
    SPATH_SWITCH_MAP loopReleases;
    SPATH_SWITCH_MAP quarterPictureReleases;
    SPATH_SWITCH_MAP controllerReleases;
    bool releasedControllers = false;
    // Released by the matrix-device wall when it closes a window.
    SPATH_SWITCH_MAP secondControllerReleases;
    std::shared_ptr<SPATH_ACCEPTED_MAP> signalChannelReleases;

    WND_PROCESSOR_PART_SET processorParts;
    CHANNEL_PARAM_MAP channelParams;
    // Empty until the cube lists were computed.
    CUBE_INPUT_LIST cubeInputs;

    // Handed to the finder with every occupation and release.
    SwitchPlan occupyRecord;
    SwitchPlan releaseRecord;
};

// The working set of an open, re-open or re-source; the add-picture fields are filled only when a picture is added
// to a grid window.
struct NEW_ZOLT_WINDOW_SCOPED : INNER_ZOLT_WINDOW_SCOPED {
    NEW_ZOLT_WINDOW_SCOPED(WINDOW_PTR window, std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree);

    bool addPicture = false;
    int pictureIndex = 0;
    // The signal of the added picture.
    ZOLT_RESOURCE_PTR sourceRecord;
    // What the add changed before the processor answered, for a failed add to give back (GiveBackAddedPicture):
    // how many roads the window had (the add appends after them), the window's roads whose source it replaced with
    // their earlier sources, and the roads it occupied for the picture.
    size_t roadsBeforePicture = 0;
    std::list<std::pair<SPATH_ROAD*, SPATH_ENDPOINT>> sourcesBeforePicture;
    std::list<SPATH_ROAD> pictureRoads;
};

// The hops before a move's source point on one old road, keyed by that road's source end point.
struct MOVE_ROAD_HEAD {
    SPATH_ENDPOINT source;
    std::list<SPATH_ROUTING> hops;
};
using MOVE_ROAD_HEADS = std::map<SPATH_ENDPOINT, MOVE_ROAD_HEAD, ENDPOINT_LESS>;

// The working set of a move.
struct MOVE_ZOLT_WINDOW_SCOPED : NEW_ZOLT_WINDOW_SCOPED {
    MOVE_ZOLT_WINDOW_SCOPED(std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree, WINDOW_PTR window,
                            const ZOLT_WINDOW* requestWindow);

    // The requested rectangle and roads; owned by the request.
    const ZOLT_WINDOW* requestWindow = nullptr;
    // Where the window goes: the requested rectangle.
    WND_RECT newRect;
    std::list<SPATH_ROAD> newRoads;
    SPATH_ROAD_VIEW_LIST newEntries;
    // Where the route search of the move starts.
    std::list<SOURCE_POINT> sourcePoints;
    // The display devices of the new position.
    std::set<std::string> displayKeys;
    WND_PROCESSOR_PART_SET oldProcessorParts;
    std::set<std::string> oldProcessorNames;
    std::set<std::string> newProcessorNames;
    // Tails of processor hops of distributor-fed windows.
    SPATH_ROAD_VIEW_LIST processorRouteEntries;
    // One per failed route search.
    std::list<RESULT_STATUS> routeStatuses;
    std::map<SOURCE_POINT, MOVE_ROAD_HEADS> sourcePointMap;
    // Roads of the window that the move leaves as they are.
    std::list<const SPATH_ROAD*> keptRoads;
    // The distinct road sources of the window in road order.
    std::list<SPATH_ENDPOINT> sourceOrder;
};

// Empties the switch maps that a failed route search may have filled: controller, inner, loop, processor and
// auxiliary. The quarter-picture, second controller and signal-channel maps stay.
void ResetOccupyMaps(INNER_ZOLT_WINDOW_SCOPED& workingSet);
// Empties the controller, inner, loop, processor and auxiliary release maps.
void ResetReleaseMaps(INNER_ZOLT_WINDOW_SCOPED& workingSet);
// Removes the channels that both maps hold from both, and processors left without channels; nothing unless both
// maps exist. After a move switched its new routes and released its old ones, the switch side keeps only what is
// newly switched and the release side only what is really freed.
void CancelCommonChannels(const std::shared_ptr<SPATH_ACCEPTED_MAP>& a, const std::shared_ptr<SPATH_ACCEPTED_MAP>& b);
// The same one level deeper, for a switch map and its release map.
void CancelCommonSwitches(SPATH_SWITCH_MAP& a, SPATH_SWITCH_MAP& b);
