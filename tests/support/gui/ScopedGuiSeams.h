#pragma once

#include "gui/shell/seams/GuiSeams.h"
#include "support/gui/FakeWallOperations.h"
#include "support/gui/RecordingAdminDialogs.h"
#include "support/gui/RecordingCubeOperations.h"
#include "support/gui/RecordingUserPrompts.h"

#include <memory>

// Installs fresh fakes of the prompts, the cube SDK, the walls and the dialogs while it lives (the resource manager
// stays), then puts back what was installed before.
class CScopedGuiSeams {
public:
    CScopedGuiSeams();
    ~CScopedGuiSeams();
    CScopedGuiSeams(const CScopedGuiSeams&) = delete;
    CScopedGuiSeams& operator=(const CScopedGuiSeams&) = delete;

    std::shared_ptr<CRecordingUserPrompts> prompts = std::make_shared<CRecordingUserPrompts>();
    std::shared_ptr<CRecordingCubeOperations> cubes = std::make_shared<CRecordingCubeOperations>();
    std::shared_ptr<CFakeWallOperations> walls = std::make_shared<CFakeWallOperations>();
    std::shared_ptr<CRecordingAdminDialogs> dialogs = std::make_shared<CRecordingAdminDialogs>();

private:
    GUI_SEAMS previous_;
};
