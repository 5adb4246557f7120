#pragma once

#include "gui/shell/frame/MainFrame.h"
#include "model/records/WallRecords.h"

#include "support/gui/ResourceViewFixture.h"
#include "support/gui/WindowPictures.h"

#include <memory>
#include <string>

// A main frame over a real resource manager on a fresh Resource.db, with fakes of the other seams; the frame is
// made on the first call of Frame(), so a test stores its resources first.
class MainFrameTest : public ResourceViewTest {
protected:
    ~MainFrameTest() override;

    CMainFrame& Frame();
    // A wall of rows x columns cubes of 1920 x 1080 in the walls' root group, with its cubes stored too. With a
    // signal given, every cube knows its size and takes the signal on its input 1, shown in its window.
    std::shared_ptr<WALL_RESOURCE> AddWall(const std::string& oid, const std::string& name, int rows, int columns,
        const SIGNAL_RESOURCE* feed = nullptr);

    // The identifier of a cube that AddWall stored.
    static std::string CubeId(const std::string& wallName, int column, int row);

    int shutdowns = 0;

private:
    std::unique_ptr<CMainFrame> frame_;
};
