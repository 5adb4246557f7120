#pragma once

#include "wall/operations/ResourceRecord.h"
#include "wall/operations/WallOpen.h"

#include <set>

class CWall;

// Re-sourcing existing windows in place for requests.

// Leads the parameter's sources to the window's source points; on success the window takes the joined roads,
// its working set a new result, the replace flag and the parameter's order key and fields, and joins the target
// list. A failed search adds its status to the parameter's. False when the window has no source point.
bool RerouteWindowForRequest(CMultiWall& multiWall, const OPEN_PARAM& open, WND_RESOURCE_RECORD& record,
                             WORKING_SET_LIST& target);
// The re-source record of a window about to be searched for; a window holding its channels frees its other hops
// for the search.
void PrepareResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record, INNER_ZOLT_WINDOW& window);
// A window that was not re-sourced takes its other hops back.
void RestoreResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record);

// Re-sources the window for the parameter in place; on success the window leaves the wall's list for its working
// set at the end of the target, with the parameter's third server text as its replace text when asked.
bool ResourceWindowInPlace(CWall& wall, INNER_ZOLT_WINDOW& window, const OPEN_PARAM& open, bool withReplaceText,
                           WORKING_SET_LIST& target);

// The administration view's ways to serve parameters that name a window of the wall; each parameter served
// leaves the list. The caller holds the window list's lock exclusively and the finder's lock.
// Windows of the parameter's kind and mark, other than WT_DVP and WT_DAP, take the new source in place.
void ResourceWindowsById(CWall& wall, OPEN_PARAM_LIST& params, WORKING_SET_LIST& target);
// New windows take the place of the windows the parameters name; the old ones, and those of the replaced ids,
// close early or late.
void ReplaceWindowsById(CWall& wall, OPEN_PARAM_LIST& params, std::set<int>& replacedIds, WORKING_SET_LIST& newWindows,
                        WND_STATUSTREE_LIST& results, WORKING_SET_LIST& earlyClose, WORKING_SET_LIST& lateClose,
                        bool cube);
// An IP-video source joins a WT_DNP grid window as a further picture, or replaces the picture of the tail text's
// source.
void AddPictureToGridWindow(CWall& wall, OPEN_PARAM_LIST& params, WORKING_SET_LIST& target);
