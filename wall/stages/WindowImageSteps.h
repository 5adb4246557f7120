#pragma once

#include "wall/windows/WorkingSetLists.h"

#include <map>
#include <string>

class CMultiWall;

// Windows shown per processor in show-all mode.
using PROCESSOR_COUNT_MAP = std::map<std::string, int>;

// Freezes (false) or resumes (true) the window's image: on its cubes with one command, on each processor part
// with WinImageStop; a WT_DAP window gets nothing. Either way the working set remembers that the image was stopped,
// so the show activates it again. Results go to the working set's own list.
void SetWindowImageActive(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                          bool active);

// Makes one window visible. A processor window's style (0x21 when unset) goes, with on-top and active added as
// asked, to each opened destination part and every terminal; a cube window gets set-top, resume of a stopped
// image and show, as they apply. Results go to the working set's own list.
void ShowWallWindow(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                    bool setTop, bool activate);
// Makes the windows visible. In show-all mode a processor whose driver shows all its windows at once only counts
// them in the map (the caller then sends SendShowAllWindows); another gets each window's style at once.
void ShowWallWindows(CMultiWall& multiWall, WORKING_SETS_BY_ORDER& windows, PROCESSOR_COUNT_MAP& processors,
                     bool showAll, const std::string& wallKey, bool setTop);
// One ShowAllWindows per processor of the map.
void SendShowAllWindows(CMultiWall& multiWall, const PROCESSOR_COUNT_MAP& processors,
                        std::list<DEVICE_CMD_RESULT>& results);
