/*
 * Locks the list shared, then gathers every window of every desktop mode.
 */
#include "wall/walls/WallWndSnapshot.h"

CWallWndSnapshot::CWallWndSnapshot(const std::string& wallId, CWallWndMgr& list)
    : wallId_(wallId), lock_(list.Lock())
{
    list.CollectWindows(windows_, kind_);
}
