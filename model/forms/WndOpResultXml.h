#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/WndOpResult.h"

// XML forms of window results (written only). Statuses are unsigned 64-bit decimal numbers (module tag in
// the high half), window ids unsigned (-1 as 4294967295).
//   result:      attributes "index" (only when not 0), "handle", "status"
//   status tree: the result; the requested window in the base-window form when there is one; element
//                "statustree" with one item per node (also when empty)
//   node:        elements "action", "status", "oid"; attribute "type" (resource type name); element
//                "subroutine" with the sub-steps in the same form. The note is not written.
//   wall:        attributes "oid", "status"; element "window" with one item per window result

void SaveWndOpResultIndex(CXmlArchive& archive, const WND_OPRESULT_INDEX& result);
void SaveWndOpResultStatusTree(CXmlArchive& archive, const WND_OPRESULT_WINDOW_STATUSTREE& result);
void SaveStatusNode(CXmlArchive& archive, const STATUS_NODE& node);
void SaveWallWndOpResultIndex(CXmlArchive& archive, const WALL_WND_OPRESULT<WND_OPRESULT_INDEX>& wall);
void SaveWallWndOpResultStatusTree(CXmlArchive& archive, const WALL_WND_STATUSTREE_RESULT& wall);
