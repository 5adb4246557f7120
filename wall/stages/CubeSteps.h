#pragma once

#include "model/records/RoadRecords.h"
#include "model/records/WndOpResult.h"
#include "spath/graph/SwitchPlan.h"
#include "wall/walls/CubeInputs.h"

#include <list>
#include <map>
#include <set>
#include <string>

class CMultiWall;

// The cube steps of a window: one call per item of the map, visited by device, then key, then packed cube input,
// each into a fresh result at the end of the list; in offline-debug mode no call, and the result reads code 0,
// class 0x10001. The cube comes from the packed input's row and column bytes.
void SwitchCubeInners(CMultiWall& multiWall, int deviceWindowHandle, std::list<DEVICE_CMD_RESULT>& results,
                      const std::string& wallKey, const SPATH_SWITCH_MAP& innerSwitches);
void SwitchCubeLoops(CMultiWall& multiWall, std::list<DEVICE_CMD_RESULT>& results, const std::string& wallKey,
                     const SPATH_SWITCH_MAP& loopSwitches);
void ReleaseCubeInners(CMultiWall& multiWall, std::list<DEVICE_CMD_RESULT>& results, const std::string& wallKey,
                       const SPATH_SWITCH_MAP& innerReleases);
void ReleaseCubeLoops(CMultiWall& multiWall, std::list<DEVICE_CMD_RESULT>& results, const std::string& wallKey,
                      const SPATH_SWITCH_MAP& loopReleases);
// One load per cube whose parameter list is not empty.
void LoadCubeChannelParams(CMultiWall& multiWall, const std::string& wallKey, const CHANNEL_PARAM_MAP& params,
                           std::list<DEVICE_CMD_RESULT>& results);
// Whether the cube's entry is for that input and holds parameters to load.
bool CubeInputHoldsParams(const CHANNEL_PARAM_MAP& params, const CUBE_POSITION& cube, int input);
// A cube input split into quarters shows one quarter (keys 241 to 244); any other inner switch makes the window's
// picture 2 by 2.
void ApplyQuarterPicMode(const SPATH_SWITCH_MAP& quarterPictures, int& rowScreen, int& columnScreen);

// Inputs that a cube interface may load parameters for: device -> key -> packed cube inputs.
using CUBE_ALLOWED_INPUTS = SPATH_SWITCH_MAP;

// The cubes and inputs that a window's roads reach, once per cube: the channel parameters of their cube
// interfaces (only for allowed inputs, while the device's count lasts; none for excluded cubes) and the
// resolution class of their signal.
void CollectCubeInputs(CMultiWall& multiWall, CUBE_INPUT_LIST& cubeInputs, int& resolutionClass,
                       const std::list<SPATH_ROAD>& roads, const std::string& paramKey, CHANNEL_PARAM_MAP& paramMap,
                       std::map<std::string, int>& paramCounts, const CUBE_ALLOWED_INPUTS* allowedInputs,
                       std::list<CUBE_POSITION>& cubePositions, const CUBE_POSITION_SET* excludedCubes);
// One parameter look-up for each device through which the roads enter a cube (cube interfaces and quarter-picture
// decoders), as the counts of CollectCubeInputs.
std::map<std::string, int> OneLookupPerCubeDevice(const std::list<SPATH_ROAD>& roads);
// The 3D format of the signal of the first road, from the signal's model; false when it names none.
bool GetSignal3DFormat(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads, int& format);
