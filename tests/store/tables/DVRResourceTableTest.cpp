/*
 * Tests that CDVRResourceTable stores nothing and finds nothing. Every change call leaves the
 * caller's status and group untouched, every query answers a default status with no records, and
 * no SQL statement is logged.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/DVRResourceTable.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

class DVRTable : public ResourceDbTest {
protected:
    CDVRResourceTable dvrs;
};

TEST_F(DVRTable, StoresNothingAndAnswersNothing)
{
    // A MATRIX_RESOURCE typed as RT_DVR serves as the record.
    MATRIX_RESOURCE dvr;
    dvr.oid = "KOLM_DVR.1";
    dvr.type = RT_DVR;
    dvr.name = "Recorder";
    // Changes leave the caller's status as it was.
    const RESULT_STATUS preset(MODULE_SERVER, 0x1234);
    RESULT_STATUS status = preset;
    std::string group = "untouched";
    dvrs.Insert(db, ADMIN, "", dvr, status);
    dvrs.Update(db, dvr, status, group);
    dvrs.Replace(db, "", dvr, status);
    dvrs.MoveToGroup(db, "KOLM_GROUP.x", dvr, status, group);
    ZOLT_RESOURCE_LIST further;
    dvrs.Delete(db, ADMIN, dvr, status, group, &further);
    EXPECT_EQ(status, preset);
    EXPECT_EQ(group, "untouched");

    ZOLT_RESOURCE_LIST requests{std::make_shared<MATRIX_RESOURCE>(dvr)};
    ZOLT_RESOURCE_LIST out;
    const RESULT_STATUS none;
    EXPECT_EQ(dvrs.ListAll(db, ADMIN, true, out), none);
    EXPECT_EQ(dvrs.ListByGroup(db, ADMIN, "", false, out), none);
    EXPECT_EQ(dvrs.ListPage(db, ADMIN, "", false, 10, false, out), none);
    EXPECT_EQ(dvrs.ListFiltered(db, 7, out), none);
    EXPECT_EQ(dvrs.FindByNames(db, true, requests, out), none);
    EXPECT_EQ(dvrs.FindByOids(db, true, requests, out), none);
    EXPECT_EQ(dvrs.Search(db, ADMIN, 3, true, {"Rec"}, out), none);
    // The queries leave the request list as it was.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_THAT(out, IsEmpty());
    EXPECT_EQ(dvrs.GetLeaf(db, "KOLM_GROUP.ROOT.ID"), 0);
    ZOLT_RESOURCE_PTR slot = requests.front();
    // ForEach answers false for a callback that would accept every record.
    EXPECT_FALSE(dvrs.ForEach(db, [](const ZOLT_RESOURCE_PTR&) { return true; }, slot));
    // The fixture's statement log shows that no call ran any SQL.
    EXPECT_THAT(log.Statements(), IsEmpty());
}

} // namespace
