/*
 * Holds the one process-wide set of seams, built on first use with the Qt prompts, the SDK cube
 * adapter and the engine walls. The accessors dereference its members without checking them.
 */
#include "gui/shell/seams/GuiSeams.h"

#include "gui/shell/seams/EngineWallOperations.h"
#include "gui/shell/seams/QtUserPrompts.h"
#include "gui/shell/seams/SdkCubeOperations.h"
#include "store/manager/ZOLTResourceMgr.h"

GUI_SEAMS& GuiSeams()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static GUI_SEAMS seams{std::make_shared<CQtUserPrompts>(), std::make_shared<CSdkCubeOperations>(),
        std::make_shared<CEngineWallOperations>(), nullptr, nullptr};
    return seams;
}

IUserPrompts& UserPrompts()
{
    return *GuiSeams().prompts;
}

ICubeOperations& CubeOperations()
{
    return *GuiSeams().cubes;
}

IWallOperations& WallOperations()
{
    return *GuiSeams().walls;
}

IAdminDialogs* AdminDialogs()
{
    return GuiSeams().dialogs.get();
}

CZOLTResourceMgr& ResourceMgr()
{
    // With no installed manager, the process's singleton is used.
    return GuiSeams().resources ? *GuiSeams().resources : CZOLTResourceMgr::GetInstance();
}
