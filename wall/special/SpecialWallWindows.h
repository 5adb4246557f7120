#pragma once

#include "model/records/CreateWndParam.h"
#include "wall/windows/WindowScoped.h"

#include <memory>

// New windows of the matrix-device and preview walls.

// An empty working set for a new window.
std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> MakeFreshWorkingSet();
// The window takes the request's fields, a device window handle of the special walls when asked, then a window
// id; its result gets the id, the request's index and a copy of the request.
void FillNewSpecialWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, const INNER_CREATE_WND_PARAM& request,
                          bool newHandle);
