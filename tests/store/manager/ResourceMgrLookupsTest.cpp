/*
 * Checks the manager's read paths and its XML data stores on a database seeded with raw SQL.
 * StoredAt inspects the three tables XML data can land in, so each SetXmlData call can be matched
 * to the table its name selects. The lookups cover single records, lists, group children and cube
 * searches. The XML tests go through set, get and delete in turn and expect every store to end
 * empty. Triggers added with Exec make single rows fail, showing how partial and total failures
 * are reported.
 */
#include "ResourceMgrFixture.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/ResDbStatus.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResourceMgrLookups : public ResourceMgrTest {
protected:
    // Where the key's value was stored: "XML_UI <type>", "MATRIX_SCRIPT", "CUSTOM_PIXELDATA" or nothing.
    std::vector<std::string> StoredAt(const std::string& key) const
    {
        // The order is fixed: XML_UI rows (one per TYPE), then MATRIX_SCRIPT, then
        // CUSTOM_PIXELDATA, so each case can compare against an exact list.
        std::vector<std::string> places;
        for (const std::string& type : RawValues("SELECT TYPE FROM XML_UI WHERE MODEL = '" + key + "';"))
            places.push_back("XML_UI " + type);
        if (!RawValues("SELECT MODEL FROM MATRIX_SCRIPT WHERE MODEL = '" + key + "';").empty())
            places.emplace_back("MATRIX_SCRIPT");
        if (!RawValues("SELECT OID FROM CUSTOM_PIXELDATA WHERE OID = '" + key + "';").empty())
            places.emplace_back("CUSTOM_PIXELDATA");
        return places;
    }
};

TEST_F(ResourceMgrLookups, LookUpsReadTheDatabaseAsTheAdministrator)
{
    // .2 is inserted before .1 so insertion order differs from oid order.
    AddSignal("KOLM_SIGNAL.2", "Yard");
    AddSignal("KOLM_SIGNAL.1", "Gate");
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES ('KOLM_GROUP.cams', 'Cameras', 'KOLM_SIGNAL', "
         "'KOLM_SIGNAL.ROOT.ID');");

    const ZOLT_RESOURCE_PTR gate = manager.GetResource(RT_SIGNAL, "KOLM_SIGNAL.1", true);
    ASSERT_TRUE(gate);
    // The returned record has the signal's own class, not just the base class.
    EXPECT_TRUE(std::dynamic_pointer_cast<SIGNAL_RESOURCE>(gate));
    EXPECT_EQ(manager.GetResourceByProvider(RT_SIGNAL, false, false, true, "KOLM_SIGNAL.2")->name, "Yard");
    // The same oid asked for under another type finds nothing.
    EXPECT_FALSE(manager.GetResource(RT_VWALL, "KOLM_SIGNAL.1", true));
    // With no criteria the first match is Yard, the first row inserted, whereas the lists below
    // give Gate first.
    EXPECT_EQ(manager.FindFirstResource(RT_SIGNAL, {})->name, "Yard");

    ZOLT_RESOURCE_LIST all, members, subgroups;
    manager.ListAllResources(RT_SIGNAL, false, all);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Gate", "Yard"}));
    int memberType = 0;
    // The group row inserted above, whose LEAF names signals, shows up as the root's only
    // subgroup.
    manager.ListGroupChildren(SIGNAL_ROOT, memberType, members, subgroups);
    EXPECT_EQ(memberType, RT_SIGNAL);
    EXPECT_EQ(Names(members), (std::vector<std::string>{"Gate", "Yard"}));
    EXPECT_EQ(Names(subgroups), std::vector<std::string>{"Cameras"});
}

TEST_F(ResourceMgrLookups, CubesAreFoundByIdentifierOrNameWithOneResultEach)
{
    Exec("INSERT INTO KOLM_UNIT (OID, NAME, GROUPID) VALUES ('KOLM_UNIT.1', 'North', 'KOLM_UNIT.ROOT.ID'), "
         "('KOLM_UNIT.2', 'South', 'KOLM_UNIT.ROOT.ID');");
    ZOLT_RESOURCE_LIST found;

    // Four requests: one by name, one by oid, one by an unknown name, and one with neither key.
    const RESULT_STATUS status = manager.FindCubeResources(
        {NewCube("", "North"), NewCube("KOLM_UNIT.2", ""), NewCube("", "West"), NewCube("", "")}, found, results);

    // One miss and one keyless request alongside two hits make the whole call RESMGR_PARTIAL.
    // found holds one record per hit.
    EXPECT_EQ(status, ResMgrStatus(RESMGR_PARTIAL));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"North", "South"}));
    // Requests without a key first, then the names, then the identifiers.
    EXPECT_THAT(Statuses(), ElementsAre(ResMgrStatus(RESMGR_NO_KEY), ResMgrStatus(RESMGR_OK),
                                ResMgrStatus(RESMGR_NOT_FOUND), ResMgrStatus(RESMGR_OK)));
    std::vector<std::string> names;
    for (const RESOURCE_OPRESULT& result : results)
        names.push_back(result.resource->name);
    // The oid request's result carries "South", so a hit's result holds the found record, while
    // misses keep the request's own name.
    EXPECT_EQ(names, (std::vector<std::string>{"", "North", "West", "South"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<CUBE_RESOURCE>(found.front()));
}

TEST_F(ResourceMgrLookups, TheNameChoosesTheStoreOfXmlData)
{
    struct CASE {
        const char* name;
        uint32_t code;
        std::vector<std::string> storedAt;
    };
    // The prefix XML_UI. in any case picks XML_UI, and the rest of the name gives TYPE ("IpVideo"
    // gives KOLM_DVS). A name containing script_matrix in any case picks MATRIX_SCRIPT, LOGO picks
    // CUSTOM_PIXELDATA, and an unknown type is refused.
    const CASE cases[] = {
        {"XML_UI.KOLM_MATRIX", RESMGR_OK, {"XML_UI KOLM_MATRIX"}},
        {"xml_ui.IpVideo", RESMGR_OK, {"XML_UI KOLM_DVS"}},
        {"MY_script_matrix_EDITOR", RESMGR_OK, {"MATRIX_SCRIPT"}},
        {"LOGO", RESMGR_OK, {"CUSTOM_PIXELDATA"}},
        {"XML_UI.NOPE", RESMGR_NO_KEY, {}},
    };
    for (const CASE& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(manager.SetXmlData(each.name, {{"Model-1", "<doc/>"}}), ResMgrStatus(each.code));
        EXPECT_EQ(StoredAt("Model-1"), each.storedAt);
        // GetXmlData fills in each pair's value by its key.
        TEXT_PAIR_LIST read = {{"Model-1", ""}};
        EXPECT_EQ(manager.GetXmlData(each.name, read).code, each.code);
        if (each.code == RESMGR_OK) {
            EXPECT_EQ(read, (TEXT_PAIR_LIST{{"Model-1", "<doc/>"}}));
        }
        std::list<std::string> keys = {"Model-1"};
        EXPECT_EQ(manager.DeleteXmlData(each.name, keys), ResMgrStatus(each.code));
        // Every case deletes its row, so the next case starts with nothing stored.
        EXPECT_THAT(StoredAt("Model-1"), IsEmpty());
    }
    // An empty list of pairs to store is refused.
    EXPECT_EQ(manager.SetXmlData("SCRIPT_MATRIX", {}), ResMgrStatus(RESMGR_NO_KEY));
}

TEST_F(ResourceMgrLookups, OnlyStoredScriptsReachTheControllersAndDeletesReportWhatHappened)
{
    std::vector<TEXT_PAIR_LIST> updates;
    manager.SetScriptUpdateHook([&updates](const TEXT_PAIR_LIST& scripts) { updates.push_back(scripts); });
    // These triggers abort the insert of Locked and the delete of AD inside SQLite, failing only
    // that one row.
    Exec("CREATE TRIGGER lock BEFORE INSERT ON MATRIX_SCRIPT WHEN NEW.MODEL = 'Locked' "
         "BEGIN SELECT RAISE(ABORT, 'locked'); END;");
    Exec("CREATE TRIGGER keep BEFORE DELETE ON MATRIX_SCRIPT WHEN OLD.MODEL = 'AD' "
         "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    CapturedDebugOutput debug;

    // One pair stored and one failed gives RESMGR_PARTIAL. When every pair fails, the database's
    // own status is returned instead.
    EXPECT_EQ(manager.SetXmlData("SCRIPT_MATRIX", {{"AD", "new"}, {"Locked", "x"}}), ResMgrStatus(RESMGR_PARTIAL));
    EXPECT_EQ(manager.SetXmlData("SCRIPT_MATRIX", {{"Locked", "x"}}), ResDbStatus(RESDB_FAILED));
    // The hook runs once, with only the stored pairs; the call where every pair failed does not
    // run it.
    EXPECT_EQ(updates, (std::vector<TEXT_PAIR_LIST>{{{"AD", "new"}}}));

    std::list<std::string> keys = {"AD", "AiWeiSheng"};
    EXPECT_EQ(manager.DeleteXmlData("SCRIPT_MATRIX", keys), ResMgrStatus(RESMGR_PARTIAL));
    // DeleteXmlData consumes the keys list whatever the outcome.
    EXPECT_THAT(keys, IsEmpty());
    EXPECT_EQ(RawValues("SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL IN ('AD', 'AiWeiSheng');"),
        std::vector<std::string>{"new"});
    keys = {"AD"};
    EXPECT_EQ(manager.DeleteXmlData("SCRIPT_MATRIX", keys), ResDbStatus(RESDB_FAILED));
}

TEST_F(ResourceMgrLookups, SupportedModelsAreListedOnceInNaturalOrder)
{
    // Emptying MATRIX_SCRIPT leaves only the rows set below to decide the lists.
    Exec("DELETE FROM MATRIX_SCRIPT;");
    ASSERT_EQ(manager.SetXmlData("XML_UI.KOLM_MATRIX",
                  {{"common", "<a/>"}, {"A@X2", "<a/>"}, {"B@x2", "<a/>"}, {"C10", "<a/>"}, {"C9", "<a/>"}}),
        ResMgrStatus(RESMGR_OK));
    ASSERT_EQ(manager.SetXmlData("XML_UI.KOLM_PROCESSOR", {{"P@1", "<a/>"}}), ResMgrStatus(RESMGR_OK));
    std::list<std::string> matrices, processors;

    EXPECT_EQ(manager.ListSupportedModels(RT_MATRIX, matrices), ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(manager.ListSupportedModels(RT_PROCESSOR, processors), ResMgrStatus(RESMGR_OK));

    // "common" is left out, and A@X2 and B@x2 give a single entry X2. C9 sorts before C10 by
    // number rather than by character. The processor key P@1 is kept whole.
    EXPECT_THAT(matrices, ElementsAre("C9", "C10", "X2"));
    EXPECT_THAT(processors, ElementsAre("P@1"));
}

} // namespace
