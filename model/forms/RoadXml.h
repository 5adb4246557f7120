#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"

// XML forms of window rectangles and signal roads. Type codes travel as vocabulary names: "type" as a
// resource type name, "channeloutput", "inportoutput" and "outportoutput" as signal type names. Channel
// and port numbers are written unsigned, so -1 (none) is 4294967295 and reads back as -1.
//   rectangle: elements "left", "top" (signed), "width", "height" (unsigned) under the archive's element
//   road end:  attribute "type", element "channeloutput", attributes "oid", "model", element "channel"
//   hop:       attribute "type", elements "inportoutput", "outportoutput", attributes "oid", "model",
//              elements "inport", "outport"
//   road:      "dest" and "src" only when the end is filled (identifier or type set), "routing" only with hops;
//              read always as "routing", "dest", "src", so a reader appends what the writer left out.

void SaveWindowRect(CXmlArchive& archive, const WND_RECT& rect);
void LoadWindowRect(WND_RECT& rect, CXmlArchive& archive);
void SaveRoadEnd(CXmlArchive& archive, const SPATH_ENDPOINT& end);
void LoadRoadEnd(SPATH_ENDPOINT& end, CXmlArchive& archive);
void SaveRoadHop(CXmlArchive& archive, const SPATH_ROUTING& hop);
void LoadRoadHop(SPATH_ROUTING& hop, CXmlArchive& archive);
void SaveRoad(CXmlArchive& archive, const SPATH_ROAD& road);
void LoadRoad(SPATH_ROAD& road, CXmlArchive& archive);
