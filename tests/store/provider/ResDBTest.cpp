/*
 * Tests the CResDB provider against a fixture database. Create gives a provider whose function
 * table has no Lookup and no module entry. GetResource returns the stored record for a type and
 * oid, and a Lookup entry set in the table answers in place of the stored row. FindFirst returns
 * the first row of a type whose EXTRA values contain every text of the context.
 */
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResDbProviderFixture.h"
#include "store/provider/ResDB.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/XmlColumn.h"

#include <gmock/gmock.h>

namespace {

class ResDB : public ResDbProviderTest {
protected:
    // Adds the signal through the fixture, then overwrites its EXTRA column with the map as
    // WriteXmlColumn writes it, so FindFirst has values to match against.
    void AddSignalWithExtra(const std::string& oid, const std::string& name, const XML_STRING_MAP& extra)
    {
        AddSignal(oid, name);
        ExecuteBound(db, "UPDATE KOLM_SIGNAL SET EXTRA = ? WHERE OID = ?;", WriteXmlColumn(extra), oid);
    }
};

TEST_F(ResDB, TheDatabaseProviderHasNoNameNoLookUpAndNoModule)
{
    const std::shared_ptr<CResDB> provider = CResDB::Create();
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->Name(), "");
    const RESDB_FUNCTIONS& table = provider->Functions();
    EXPECT_FALSE(table.Lookup);
    EXPECT_FALSE(table.module);
    // These four entries must all be filled, while Lookup and module above stay empty.
    EXPECT_TRUE(table.Spare3 && table.Spare22 && table.Spare40 && table.ExternalServerModified);
    EXPECT_EQ(table.Release(), ResDbStatus(RESDB_OK));
    EXPECT_EQ(table.Spare40(), RESULT_STATUS());
}

TEST_F(ResDB, GetResourceAnswersTheStoredRecordOrNothing)
{
    AddSignal("KOLM_SIGNAL.1", "Gate");
    const std::shared_ptr<CResDB> provider = CResDB::Create();
    ASSERT_TRUE(provider);

    const ZOLT_RESOURCE_PTR found = provider->GetResource(RT_SIGNAL, true, false, true, "KOLM_SIGNAL.1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Gate");
    EXPECT_TRUE(std::dynamic_pointer_cast<SIGNAL_RESOURCE>(found));
    // An unknown oid finds nothing, and so does a stored oid asked for under a type whose table
    // does not hold it.
    EXPECT_FALSE(provider->GetResource(RT_SIGNAL, true, false, true, "KOLM_SIGNAL.none"));
    EXPECT_FALSE(provider->GetResource(RT_VWALL, true, false, true, "KOLM_SIGNAL.1"));
}

RESULT_STATUS LookUpEverythingAsGate(CppSQLite3DB*, int type, bool, bool, bool, ZOLT_RESOURCE_LIST& requests,
    ZOLT_RESOURCE_LIST& out)
{
    out.push_back(std::make_shared<ZOLT_RESOURCE>(requests.front()->oid, type, "from the look-up"));
    return ResDbStatus(RESDB_OK);
}

TEST_F(ResDB, ALookUpEntryTakesPrecedenceAndATableWithoutLookUpsFindsNothing)
{
    AddSignal("KOLM_SIGNAL.1", "Gate");
    RESDB_FUNCTIONS withLookUp = ResourceDatabaseFunctions();
    withLookUp.Lookup = &LookUpEverythingAsGate;
    // The stored row is named Gate, so getting the look-up's name shows the Lookup entry answered
    // instead of the table.
    const ZOLT_RESOURCE_PTR found = CResDB(withLookUp).GetResource(RT_SIGNAL, true, false, true, "KOLM_SIGNAL.1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "from the look-up");

    // A default-constructed table has no entries, so both calls find nothing even though the row
    // exists.
    EXPECT_FALSE(CResDB(RESDB_FUNCTIONS()).GetResource(RT_SIGNAL, true, false, true, "KOLM_SIGNAL.1"));
    EXPECT_FALSE(CResDB(RESDB_FUNCTIONS()).FindFirst(RT_SIGNAL, {}));
}

TEST_F(ResDB, FindFirstAcceptsTheFirstRowWhoseExtraValuesHoldEveryTextOfTheContext)
{
    AddSignalWithExtra("KOLM_SIGNAL.1", "Gate", {{"url", "rtsp://gate"}});
    AddSignalWithExtra("KOLM_SIGNAL.2", "Yard", {{"tag", "v1"}, {"v2", "two"}});
    ExecuteBound(db, "INSERT INTO KOLM_DVS (OID, NAME, EXTRA) VALUES ('KOLM_DVS.1', 'Encoder', ?);",
        WriteXmlColumn(XML_STRING_MAP{{"k", "v1"}}));
    const std::shared_ptr<CResDB> provider = CResDB::Create();
    ASSERT_TRUE(provider);

    struct CASE {
        int type;
        RESDB_CONTEXT context;
        std::string name; // empty: nothing found
    };
    const CASE cases[] = {
        {RT_SIGNAL, {}, "Gate"},
        {RT_SIGNAL, {"v1"}, "Yard"},
        {RT_SIGNAL, {"v1", "two"}, "Yard"},
        {RT_SIGNAL, {"V1"}, ""},
        {RT_SIGNAL, {"tag"}, ""},
        {RT_SIGNAL, {"v1", "rtsp://gate"}, ""},
        {RT_DVS, {"v1"}, "Encoder"},
        {RT_VWALL, {}, ""},
    };
    for (const CASE& each : cases) {
        const ZOLT_RESOURCE_PTR found = provider->FindFirst(each.type, each.context);
        EXPECT_EQ(found ? found->name : "", each.name) << each.type << " with " << each.context.size() << " texts";
    }
}

} // namespace
