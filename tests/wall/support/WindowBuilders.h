#pragma once

#include "model/records/RoadRecords.h"
#include "platform/ResultStatus.h"
#include "wall/walls/SourcePoint.h"
#include "wall/walls/WallWndMgr.h"

#include <initializer_list>
#include <string>

// Small windows and roads for the wall tests.

// A 100 x 100 window at 0, 0 with that id, owned by the client.
WINDOW_PTR MakeWindow(int id, const std::string& client = "KOLM_CLIENT.admin");
// A road from the source to a channel of the destination device, through the hops given.
SPATH_ROAD MakeRoad(const std::string& source, const std::string& destination, int channel = 0,
                    std::initializer_list<SPATH_ROUTING> hops = {});
// A hop through the device whose output carries the signal type.
SPATH_ROUTING MakeHop(const std::string& device, int outputSignalType = 0);
// A hop through a device of that resource type, from the input to the output port, with the signal types there.
SPATH_ROUTING MakeTypedHop(const std::string& device, int type, int inport, int outport, int inportoutput = 0,
                           int outportoutput = 0);
// A road between the two end points through the hops.
SPATH_ROAD MakeTypedRoad(const SPATH_ENDPOINT& source, const SPATH_ENDPOINT& destination,
                         std::initializer_list<SPATH_ROUTING> hops = {});

// A status as "<tag>:<code>" in hex, as "10001:3007".
std::string StatusText(RESULT_STATUS status);

// The ids of the windows in their order, as "1,2,3".
std::string IdsOf(const WINDOW_REF_LIST& windows);
std::string IdsOf(const OWNED_WINDOW_LIST& windows);
