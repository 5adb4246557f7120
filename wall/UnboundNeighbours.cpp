#include "wall/WallNeighbours.h"

namespace {

class CUnboundResourceMgr : public IWallResourceMgr {
public:
    ZOLT_RESOURCE_PTR GetResource(int, const std::string&) override { return nullptr; }
    void RegisterAddDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterModifyDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterDeleteDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
};

class CUnboundCubeSDK : public IWallCubeSDK {
public:
    RESULT_STATUS Init() override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS CreateWall(const std::string&, int, int, const GRID_INDEX&, const CUBE_RESOURCE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS DestroyCubeWall(const std::string&) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    void UninitCubeSDK(int) override {}
};

class CUnboundProcessorMgr : public IWallProcessorMgr {
public:
    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP&) override {}
    void UnloadProcessorDrivers() override {}
};

} // namespace

WALL_NEIGHBOURS& BoundWallNeighbours()
{
    static WALL_NEIGHBOURS neighbours{std::make_shared<CUnboundResourceMgr>(), std::make_shared<CUnboundCubeSDK>(),
                                      std::make_shared<CUnboundProcessorMgr>()};
    return neighbours;
}
