#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/ChannelRecords.h"

// XML item forms of a device's channels (written only; the store reads channels from its tables).
//   input:  attribute "logicno" (unsigned), "desc" (only when not empty); element "support" with one item
//           per signal type (attribute "output", the type's name); attribute "output-count" (signed); element
//           "headwater" with one item per source: attributes "type" (resource type name), "oid", element
//           "channel" (unsigned, -1 as 4294967295)
//   output: "logicno", "desc" and "support" as above; element "availableinput" with one item per input
//           number, its text the number unsigned
// The list elements are written also when empty.

void SaveInputChannel(CXmlArchive& archive, const SPATH_INPUT_DYNAMIC& channel);
void SaveOutputChannel(CXmlArchive& archive, const SPATH_OUTPUT_STATIC& channel);
