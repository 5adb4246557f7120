/*
 * Starts a stored installation and builds a wall over it. The named records are copied into the
 * resource fake, and the neighbours are the fakes with the real finder.
 */
#include "InstalledWallTest.h"

#include "app/bindings/PathFinderNeighbour.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/HallCameraSql.h"

void InstalledWallTest::StartWall(const std::string& installationSql, const RECORD_KEYS& records,
                                  const std::function<void(WALL_NEIGHBOURS&)>& bindMore)
{
    Sql(std::string(kHallCameraSql) + installationSql);
    // A failed assertion here only returns from StartWall, so callers check HasFatalFailure before
    // going on.
    ASSERT_EQ(StartFromDatabase(), RESULT_STATUS(MODULE_SERVER, 0));
    for (const auto& [type, oid] : records) {
        ZOLT_RESOURCE_PTR record = Manager().GetResource(type, oid, true);
        ASSERT_TRUE(record) << oid;
        fakes_.resources->Put(record);
    }
    WALL_NEIGHBOURS neighbours = fakes_.Bind();
    neighbours.finder = std::make_shared<CPathFinderNeighbour>();
    // bindMore runs after the finder is set, so a test may replace any neighbour, the finder
    // included.
    if (bindMore)
        bindMore(neighbours);
    multiWall_ = std::make_unique<CMultiWall>(neighbours);
    wall_ = std::make_unique<CWall>(*multiWall_);
    wall_->SetUp(std::dynamic_pointer_cast<WALL_RESOURCE>(fakes_.resources->GetResource(RT_VWALL, "KOLM_VWALL.1")));
}

void InstalledWallTest::TearDown()
{
    // The wall was made from the multi wall, so it is destroyed first.
    wall_.reset();
    multiWall_.reset();
    InstalledFinderTest::TearDown();
}
