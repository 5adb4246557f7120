/*
 * Tests CSignalPoolResourceTable, which keeps a pool's name and interval in KOLM_SIGNALPOOL and
 * its signal list in SIGNALCIRCLELIST. Pool builds the record the tests use, always with OID
 * KOLM_SIGNALPOOL.1, from a list of signal ids. Snapshot concatenates the rows of both tables so
 * that a refused or failed write can be compared with the state before it.
 */
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/SignalPoolResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* POOL_ROOT = "KOLM_SIGNALPOOL.ROOT.ID";

SIGNALPOOL_RESOURCE Pool(std::list<std::string> signals)
{
    SIGNALPOOL_RESOURCE pool;
    pool.oid = "KOLM_SIGNALPOOL.1";
    pool.type = RT_SIGNALPOOL;
    pool.name = "Rotation";
    pool.milliseconds = 3000;
    pool.signal = std::move(signals);
    return pool;
}

class PoolTable : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(const ZOLT_RESOURCE& pool) { return InsertResource(pools, db, ADMIN, POOL_ROOT, pool); }
    RESULT_STATUS Update(const ZOLT_RESOURCE& pool) { return UpdateResource(pools, db, pool); }
    std::shared_ptr<SIGNALPOOL_RESOURCE> Read()
    {
        return ReadDetailed<SIGNALPOOL_RESOURCE>(pools, db, "KOLM_SIGNALPOOL.1");
    }
    RAW_ROWS Snapshot() const
    {
        // The pool table is followed by the list ordered by SIGNAL_ID, so comparisons do not
        // depend on insert order.
        RAW_ROWS rows = Raw("SELECT * FROM KOLM_SIGNALPOOL;");
        const RAW_ROWS list = Raw("SELECT * FROM SIGNALCIRCLELIST ORDER BY SIGNAL_ID;");
        rows.insert(rows.end(), list.begin(), list.end());
        return rows;
    }

    CSignalPoolResourceTable pools;
};

TEST_F(PoolTable, ASignalStandsOnceInAPool)
{
    // The duplicate S1 is stored once, leaving two list rows.
    ASSERT_EQ(Insert(Pool({"KOLM_SIGNAL.S1", "KOLM_SIGNAL.S2", "KOLM_SIGNAL.S1"})), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Raw("SELECT * FROM SIGNALCIRCLELIST;").size(), 2u);
    EXPECT_THAT(Raw("SELECT NAME, MILLISECONDS, GROUPID FROM KOLM_SIGNALPOOL;"),
        ElementsAre(ElementsAre("Rotation", "3000", POOL_ROOT)));

    const auto read = Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, RT_SIGNALPOOL);
    EXPECT_EQ(read->name, "Rotation");
    EXPECT_EQ(read->milliseconds, 3000);
    // The order of the list as read back is not checked.
    EXPECT_THAT(read->signal, UnorderedElementsAre("KOLM_SIGNAL.S1", "KOLM_SIGNAL.S2"));
}

TEST_F(PoolTable, AnUpdateRewritesNameIntervalAndList)
{
    ASSERT_EQ(Insert(Pool({"KOLM_SIGNAL.S1", "KOLM_SIGNAL.S2"})), ResDbStatus(RESDB_OK));
    SIGNALPOOL_RESOURCE changed = Pool({});
    changed.name = "Empty";
    changed.milliseconds = 500;
    RESULT_STATUS status;
    std::string group;
    // An empty list deletes every list row. The group comes back as the root the pool was inserted
    // under.
    pools.Update(db, changed, status, group);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(group, POOL_ROOT);
    EXPECT_THAT(Raw("SELECT NAME, MILLISECONDS FROM KOLM_SIGNALPOOL;"), ElementsAre(ElementsAre("Empty", "500")));
    EXPECT_THAT(Raw("SELECT * FROM SIGNALCIRCLELIST;"), IsEmpty());
}

TEST_F(PoolTable, DeletingAPoolDeletesItsList)
{
    ASSERT_EQ(Insert(Pool({"KOLM_SIGNAL.S1"})), ResDbStatus(RESDB_OK));
    // A list row whose pool has no KOLM_SIGNALPOOL row. Deleting that OID still succeeds and
    // clears the row.
    Exec("INSERT INTO SIGNALCIRCLELIST VALUES ('KOLM_SIGNALPOOL.gone', 'KOLM_SIGNAL.S1');");
    // Only the OID of Pool({}) matters for this deletion.
    EXPECT_EQ(DeleteResource(pools, db, ADMIN, Pool({})).status, ResDbStatus(RESDB_OK));
    const ZOLT_RESOURCE gone("KOLM_SIGNALPOOL.gone", RT_SIGNALPOOL, "");
    EXPECT_EQ(DeleteResource(pools, db, ADMIN, gone).status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(Snapshot(), IsEmpty());
}

TEST_F(PoolTable, WritesNeedAFullPoolAndAListFailureChangesNothing)
{
    // A plain ZOLT_RESOURCE is not a pool record, so the insert returns RESDB_NOT_CHANGED and
    // writes nothing.
    EXPECT_EQ(Insert(ZOLT_RESOURCE("KOLM_SIGNALPOOL.1", RT_SIGNALPOOL, "Brief")), ResDbStatus(RESDB_NOT_CHANGED));
    ASSERT_EQ(Insert(Pool({"KOLM_SIGNAL.S1", "KOLM_SIGNAL.S2"})), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot();
    // The trigger rejects the 'boom' list row, so the update below fails while writing the list.
    // The snapshot shows that the name, interval and S3 row were undone too.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON SIGNALCIRCLELIST WHEN NEW.SIGNAL_ID = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    CapturedDebugOutput output;
    EXPECT_EQ(Update(Pool({"KOLM_SIGNAL.S3", "boom"})), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Update(ZOLT_RESOURCE("KOLM_SIGNALPOOL.1", RT_SIGNALPOOL, "Brief")), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
