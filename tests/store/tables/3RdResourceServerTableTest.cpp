/*
 * Tests C3RdResourceServerTable through the TableCalls helpers on a fixture database. An insert
 * stores the group it is given, even an empty one, and an update keeps the stored group and
 * reports it. Brief lists return base records with names only, detailed lists the full record.
 * Name and oid clashes and brief records are refused.
 */
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/3RdResourceServerTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Builds a detailed server with model and extra filled, so detailed reads have values to compare.
V3RD_RESOURCE_SERVER Server(const std::string& oid, const std::string& name)
{
    V3RD_RESOURCE_SERVER server;
    server.oid = oid;
    server.type = RT_THIRDRESOURCESERVER;
    server.name = name;
    server.model = "NVR-8";
    server.extra = {{"host", "10.1.1.9"}, {"port", "554"}};
    return server;
}

class ServerTable : public ResourceDbTest {
protected:
    C3RdResourceServerTable servers;
};

TEST_F(ServerTable, AServerWithoutGroupStoresTheEmptyGroup)
{
    ASSERT_EQ(InsertResource(servers, db, ADMIN, "", Server("KOLM_THIRDRESOURCESERVER.1", "Archive")),
        ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT GROUPID FROM KOLM_THIRDRESOURCESERVER;"), ElementsAre(""));

    // Sets the group behind the table's back to show that an update keeps it and reports it in
    // result.group.
    Exec("UPDATE KOLM_THIRDRESOURCESERVER SET GROUPID = 'KOLM_GROUP.nvr';");
    V3RD_RESOURCE_SERVER changed = Server("KOLM_THIRDRESOURCESERVER.1", "Archive 2");
    changed.extra = {{"host", "10.1.1.10"}};
    const UPDATE_RESULT result = UpdateResourceInGroup(servers, db, changed);
    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, "KOLM_GROUP.nvr");
    EXPECT_THAT(Raw("SELECT NAME, GROUPID FROM KOLM_THIRDRESOURCESERVER;"),
        ElementsAre(ElementsAre("Archive 2", "KOLM_GROUP.nvr")));

    // Without side rows a modify of a missing server keeps answering success.
    EXPECT_EQ(UpdateResource(servers, db, Server("KOLM_THIRDRESOURCESERVER.none", "None")), ResDbStatus(RESDB_OK));
}

TEST_F(ServerTable, BriefListsCarryNamesAndDetailedListsEverything)
{
    ASSERT_EQ(InsertResource(servers, db, ADMIN, "", Server("KOLM_THIRDRESOURCESERVER.1", "Archive")),
        ResDbStatus(RESDB_OK));

    ZOLT_RESOURCE_LIST brief;
    ASSERT_EQ(servers.ListAll(db, OPERATOR, false, brief), ResDbStatus(RESDB_OK));
    ASSERT_EQ(brief.size(), 1u);
    // The typeid check requires exactly the base type, so the brief record carries no model.
    const auto& plain = dynamic_cast<const BASE_3RD_RESOURCE_SERVER&>(*brief.front());
    EXPECT_EQ(typeid(plain), typeid(BASE_3RD_RESOURCE_SERVER));
    EXPECT_EQ(std::tie(plain.oid, plain.name, plain.type),
        std::tuple("KOLM_THIRDRESOURCESERVER.1", "Archive", RT_THIRDRESOURCESERVER));
    EXPECT_EQ(plain.model, "");

    ZOLT_RESOURCE_LIST detail;
    ASSERT_EQ(servers.ListAll(db, OPERATOR, true, detail), ResDbStatus(RESDB_OK));
    ASSERT_EQ(detail.size(), 1u);
    const auto& full = dynamic_cast<const V3RD_RESOURCE_SERVER&>(*detail.front());
    EXPECT_EQ(full.model, "NVR-8");
    // Server("", "") is used only for its fixed extra map.
    EXPECT_EQ(full.extra, Server("", "").extra);
}

TEST_F(ServerTable, ClashesAndBriefRecordsAreRefused)
{
    ASSERT_EQ(InsertResource(servers, db, ADMIN, "", Server("KOLM_THIRDRESOURCESERVER.1", "Archive")),
        ResDbStatus(RESDB_OK));
    CapturedDebugOutput output;
    EXPECT_EQ(InsertResource(servers, db, ADMIN, "", Server("KOLM_THIRDRESOURCESERVER.2", "Archive")),
        ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    // The lowercase oid clashes with the stored one, so oid comparison ignores case.
    EXPECT_EQ(InsertResource(servers, db, ADMIN, "", Server("kolm_thirdresourceserver.1", "Other")),
        ResDbStatus(RESDB_OID_NOT_UNIQUE));
    ASSERT_EQ(InsertResource(servers, db, ADMIN, "", Server("KOLM_THIRDRESOURCESERVER.3", "Third")),
        ResDbStatus(RESDB_OK));
    // Renaming server 3 to an existing name is refused just like inserting it.
    EXPECT_EQ(UpdateResource(servers, db, Server("KOLM_THIRDRESOURCESERVER.3", "Archive")),
        ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    // A default base record, lacking the detailed type, is refused with RESDB_NOT_CHANGED by both
    // insert and update.
    const BASE_3RD_RESOURCE_SERVER brief;
    EXPECT_EQ(InsertResource(servers, db, ADMIN, "", brief), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(UpdateResource(servers, db, brief), ResDbStatus(RESDB_NOT_CHANGED));
    // Only the two successful inserts are stored.
    EXPECT_THAT(RawValues("SELECT NAME FROM KOLM_THIRDRESOURCESERVER ORDER BY OID;"), ElementsAre("Archive", "Third"));
}

} // namespace
