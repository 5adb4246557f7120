#pragma once

#include "gui/shell/AdminDialogs.h"
#include "gui/shell/CubeOperations.h"
#include "gui/shell/UserPrompts.h"
#include "gui/shell/WallOperations.h"

#include <memory>

// The seams between the window and what it drives: the operator's prompts, the cube SDK, the walls and the
// administration dialogs. They start as the program's own (Qt prompts, the SDK adapter, the multi-wall manager)
// with no dialogs; the program installs the dialogs at start-up and tests install fakes. Installed before any
// thread of the window runs.
struct GUI_SEAMS {
    std::shared_ptr<IUserPrompts> prompts;
    std::shared_ptr<ICubeOperations> cubes;
    std::shared_ptr<IWallOperations> walls;
    std::shared_ptr<IAdminDialogs> dialogs;
};

GUI_SEAMS& GuiSeams();

IUserPrompts& UserPrompts();
ICubeOperations& CubeOperations();
IWallOperations& WallOperations();
// Null until installed.
IAdminDialogs* AdminDialogs();
