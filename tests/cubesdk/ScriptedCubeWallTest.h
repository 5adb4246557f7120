#pragma once

#include "ScriptedProjector.h"
#include "walls/CubeWallTest.h"
#include "walls/RecordingCubeLink.h"

#include "cubesdk/links/MarrowClient.h"
#include "cubesdk/walls/CubeWallFactories.h"

// A wall "W" built of scripted drivers (one per cube that the real rules give a driver, with the real address)
// on recording links; no serial port is opened. With realMarrowLink_ set before the build the Marrow cubes get
// the SDK's own Marrow link.
class ScriptedCubeWallTest : public CubeWallTest {
protected:
    void SetUp() override
    {
        CubeWallTest::SetUp();
        SetInnerClient(nullptr);
        previousLinks_ = SetCubeLinkFactory([this](CubeLinkKind kind) -> std::unique_ptr<CComBase> {
            if (kind == CubeLinkKind::Marrow && realMarrowLink_)
                return std::make_unique<CMarrowClient>();
            auto link = std::make_unique<RecordingCubeLink>();
            (kind == CubeLinkKind::Tavik ? tavik_ : marrow_) = link.get();
            return link;
        });
        previousDrivers_ = SetCubeDriverFactory([](const CUBE_DRIVER_PLACE& place, const std::string& cubeId,
                                                    const CUBE_HARDWARE_TEXTS&) -> std::unique_ptr<CProjector> {
            const CUBE_DRIVER_CHOICE choice = ChooseCubeDriver(place);
            if (choice.family == CubeDriverFamily::None)
                return nullptr;
            auto driver = std::make_unique<ScriptedProjector>(cubeId, place.row, place.column, place.model);
            driver->address = choice.address;
            driver->extra = choice.extra;
            driver->linkKind = place.linkKind;
            return driver;
        });
    }

    void TearDown() override
    {
        wall_.Destroy();
        SetCubeDriverFactory(previousDrivers_);
        SetCubeLinkFactory(previousLinks_);
        CubeWallTest::TearDown();
    }

    void BuildWall(uint8_t rows, uint8_t columns, const std::vector<CUBE_UNIT_PARAM>& cubes,
        CUBE_POSITION master = {255, 255})
    {
        ASSERT_TRUE(wall_.Build("W", rows, columns, cubes, master));
    }

    ScriptedProjector& Driver(size_t index) { return static_cast<ScriptedProjector&>(*wall_.Drivers().at(index).driver); }
    CUBE_WALL_DRIVER& Entry(size_t index) { return wall_.Drivers().at(index); }

    // Queues one frame for the cube in the calling thread's batch.
    bool Queue(CUBE_BATCH_KIND kind, size_t cube, CubeBytes frame, DEVICE_CMD_RESULT& result, int16_t itemCode = -1)
    {
        return wall_.QueueBatchItem(kind, Entry(cube), std::move(frame), result, itemCode);
    }

    CCubeWall wall_;
    RecordingCubeLink* tavik_ = nullptr;
    RecordingCubeLink* marrow_ = nullptr;
    bool realMarrowLink_ = false;

private:
    CubeLinkFactory previousLinks_;
    CubeDriverFactory previousDrivers_;
};
