#pragma once

#include "gui/shell/seams/AdminDialogs.h"
#include "gui/shell/seams/CubeOperations.h"
#include "gui/shell/seams/UserPrompts.h"
#include "gui/shell/seams/WallOperations.h"

#include <memory>

class CZOLTResourceMgr;

// The seams between the window and what it drives: the operator's prompts, the cube SDK, the walls, the
// administration dialogs and the resource manager. They start as the program's own (Qt prompts, the SDK adapter,
// the multi-wall manager, the process's resource manager) with no dialogs; the program installs the dialogs at
// start-up and tests install fakes, or a resource manager of their own. Installed before any thread of the
// window runs.
struct GUI_SEAMS {
    std::shared_ptr<IUserPrompts> prompts;
    std::shared_ptr<ICubeOperations> cubes;
    std::shared_ptr<IWallOperations> walls;
    std::shared_ptr<IAdminDialogs> dialogs;
    // Null: the process's resource manager.
    CZOLTResourceMgr* resources = nullptr;
};

GUI_SEAMS& GuiSeams();

IUserPrompts& UserPrompts();
ICubeOperations& CubeOperations();
IWallOperations& WallOperations();
// Null until installed.
IAdminDialogs* AdminDialogs();
// The resource manager that the views read and delete through.
CZOLTResourceMgr& ResourceMgr();
