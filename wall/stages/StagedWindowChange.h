#pragma once

#include "wall/stages/WindowImageSteps.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WorkingSetLists.h"

#include <cstdint>
#include <set>
#include <string>

// The state of one staged window change while its passes run.
class CStagedWindowChange {
public:
    CStagedWindowChange(CWall& wall, WORKING_SET_LIST& newProcessorWindows, WORKING_SET_LIST& newCubeWindows,
                        WORKING_SET_LIST& resourcedWindows, WORKING_SET_LIST& earlyClosingWindows,
                        WORKING_SET_LIST& lateClosingWindows);

    void Freeze();
    // Sleeps the largest switch delay of the matrices.
    void SwitchControllers();
    void SwitchAndOpen();
    void SortOut();
    void ApplyHidden();
    void Show(bool showAll);
    void CloseLate();
    // Results, the windows into the wall's list and the messages; true when a window failed.
    bool Report(const INNER_ONLINE_USER_RESOURCE* user, WND_STATUSTREE_LIST& openResults,
                WND_STATUSTREE_LIST& closeResults);

private:
    void BeginCubes();
    void CommitCubes(bool synchronise);
    void Begin();
    // Closes a new window that failed and gives back its channels and switches. The caller holds the finder's
    // lock.
    void Discard(INNER_ZOLT_WINDOW_SCOPED& workingSet);
    bool IsResourced(const INNER_ZOLT_WINDOW_SCOPED& workingSet) const { return resourced_.count(&workingSet) != 0; }

    CWall& wall_;
    CMultiWall& multiWall_;
    IWallProcessorMgr& processors_;
    const std::string key_;
    WORKING_SET_LIST& newProcessorWindows_;
    WORKING_SET_LIST& newCubeWindows_;
    WORKING_SET_LIST& resourcedWindows_;
    WORKING_SET_LIST& earlyClosingWindows_;
    WORKING_SET_LIST& lateClosingWindows_;
    // The cubes that later commits synchronise.
    CUBE_POSITION_SET cubes_;
    PROCESSOR_COUNT_MAP counts_;
    WORKING_SETS_BY_ORDER succeeded_;
    WORKING_SET_LIST failed_;
    std::set<const INNER_ZOLT_WINDOW_SCOPED*> resourced_;
};
