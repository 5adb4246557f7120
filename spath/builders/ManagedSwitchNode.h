#pragma once

#include "model/records/DeviceRecords.h"
#include "spath/graph/SPathNodes.h"

#include <memory>

class CInportRule;

// Appends the node of a managed device, DVR or preview device (type of the record, no outputs). Each input
// keeps one upstream link per copy: an input with several links becomes several inputs of one number. An input
// without links stays only when it takes IPVIDEO or VLINK. A link to a Bex5 or Bex7 processor channel leads to
// the display area of that channel; a preview sees the area's eight windows as eight inputs.
void BuildManagedSwitchNode(SPathNodeList& nodes, const std::shared_ptr<CInportRule>& rule,
                            const MDEVICE_RESOURCE& record);
