/*
 * Makes empty working sets and fills one from a create request, giving it ids from the shared
 * generator and a successful status tree.
 */
#include "wall/special/SpecialWallWindows.h"

#include "wall/walls/WndIDGenerator.h"
#include "wall/windows/WindowCopies.h"

std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> MakeFreshWorkingSet()
{
    return std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(std::make_unique<INNER_ZOLT_WINDOW>(),
                                                    std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());
}

void FillNewSpecialWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, const INNER_CREATE_WND_PARAM& request,
                          bool newHandle)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    CopyCreateParamToWindow(window, request);
    CWndIDGenerator& ids = CWndIDGenerator::GetInstance();
    // The window id is always drawn, the handle only when newHandle is set.
    if (newHandle)
        window.devhandle = static_cast<int>(ids.NextId(WND_ID_RANGE_SPECIAL_HANDLE));
    window.id = static_cast<int>(ids.NextId(WND_ID_RANGE_WINDOW));
    WND_STATUSTREE_LIST made;
    // The tree is built into a scratch list and its only entry is taken, then its handle becomes
    // the new window id.
    AppendWindowStatusTree(request, RESULT_STATUS(MODULE_SERVER, 0), made);
    workingSet.statusTree = std::move(made.front());
    workingSet.statusTree->handle = window.id;
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
}
