/*
 * Covers the generic behaviour of CZOLTResourceTable, mostly through CSignalResourceTable. It
 * tests table and root names, root-group listing, ordering, paging, output filters, batched name
 * and OID lookups, search modes, deletion, moving, the base table's refusal to write, iteration,
 * group leaf lookup and read errors on a missing table. Statements are checked through the
 * fixture's log: Containing picks SQL by a fragment, and ParameterCount counts its bound
 * parameters. Requests builds name-only signal lookups with empty OIDs.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/SignalResourceTable.h"
#include "store/tables/ZOLTResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each request carries only a name. FindByNames removes the matched requests from this list in
// place.
ZOLT_RESOURCE_LIST Requests(const std::vector<std::string>& names)
{
    ZOLT_RESOURCE_LIST requests;
    for (const std::string& name : names)
        requests.push_back(std::make_shared<ZOLT_RESOURCE>("", RT_SIGNAL, name));
    return requests;
}

class ResourceTable : public ResourceDbTest {
protected:
    CSignalResourceTable signals;
};

TEST_F(ResourceTable, IdentityComesFromTheVocabulary)
{
    EXPECT_EQ(signals.TableName(), "KOLM_SIGNAL");
    EXPECT_EQ(signals.RootGroup(), "KOLM_SIGNAL.ROOT.ID");
    // A type without a root group reports the text RT_NOTSUPPORTED as its root.
    const CZOLTResourceTable noRoot(RT_BHPROCNDECOLLATOR);
    EXPECT_EQ(noRoot.TableName(), "KOLM_BHPROCNDECOLLATOR");
    EXPECT_EQ(noRoot.RootGroup(), "RT_NOTSUPPORTED");
}

TEST_F(ResourceTable, ListingTheRootGroupTakesInRowsWithoutAGroup)
{
    // Signals whose GROUPID is the root, empty or NULL all count as root members; the signal in
    // KOLM_GROUP.other does not.
    AddSignal("KOLM_SIGNAL.1", "In root");
    AddSignal("KOLM_SIGNAL.2", "Empty group", "");
    Exec("INSERT INTO KOLM_SIGNAL (OID, NAME, GROUPID) VALUES ('KOLM_SIGNAL.3', 'Null group', NULL);");
    AddSignal("KOLM_SIGNAL.4", "Elsewhere", "KOLM_GROUP.other");

    // The root id matches in any case, and an empty group string also means the root.
    for (const char* root : {"KOLM_SIGNAL.ROOT.ID", "kolm_signal.root.id", ""}) {
        ZOLT_RESOURCE_LIST list;
        EXPECT_EQ(signals.ListByGroup(db, ADMIN, root, false, list), ResDbStatus(RESDB_OK));
        EXPECT_THAT(Names(list), ElementsAre("Empty group", "In root", "Null group")) << root;
    }
    ZOLT_RESOURCE_LIST other;
    EXPECT_EQ(signals.ListByGroup(db, ADMIN, "KOLM_GROUP.other", false, other), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(other), ElementsAre("Elsewhere"));
}

TEST_F(ResourceTable, FullListsFollowNaturalOrder)
{
    for (const char* name : {"Cam 10", "cam 9", "Cam 1"})
        AddSignal(std::string("KOLM_SIGNAL.") + name, name);
    ZOLT_RESOURCE_LIST list;
    EXPECT_EQ(signals.ListAll(db, ADMIN, true, list), ResDbStatus(RESDB_OK));
    // Natural order compares digit runs as numbers and ignores case: Cam 1, cam 9, Cam 10. Plain
    // text order would put Cam 10 before Cam 9, and a case-sensitive order would put cam 9 last.
    EXPECT_THAT(Names(list), ElementsAre("Cam 1", "cam 9", "Cam 10"));
}

TEST_F(ResourceTable, APageBeforeTheAnchorHoldsTheFirstRowsBelowItInAscendingOrder)
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        AddSignal(std::string("KOLM_SIGNAL.") + name, name);
    ZOLT_RESOURCE_LIST after, before;
    // Forward from B with size 2 gives C and D.
    EXPECT_EQ(signals.ListPage(db, ADMIN, "B", false, 2, false, after), ResDbStatus(RESDB_OK));
    // Backward from E with size 2 gives A and B, the lowest rows below the anchor, not the nearest
    // C and D.
    EXPECT_EQ(signals.ListPage(db, ADMIN, "E", true, 2, false, before), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(after), ElementsAre("C", "D"));
    EXPECT_THAT(Names(before), ElementsAre("A", "B"));
}

TEST_F(ResourceTable, FilteredListsSelectSignalsByOutputOnlyOnTheSignalTable)
{
    AddSignal("KOLM_SIGNAL.1", "app", "KOLM_SIGNAL.ROOT.ID", "APP");
    AddSignal("KOLM_SIGNAL.2", "vlink", "KOLM_SIGNAL.ROOT.ID", "VLINK");
    AddSignal("KOLM_SIGNAL.3", "ip", "KOLM_SIGNAL.ROOT.ID", "IPVIDEO");
    AddSignal("KOLM_SIGNAL.4", "video", "KOLM_SIGNAL.ROOT.ID", "VIDEO");
    // Flags 5 select the APP and IPVIDEO rows, 2 selects VLINK, and 0 applies no filter. Results
    // come back sorted by name.
    const std::pair<uint32_t, std::vector<std::string>> cases[] = {
        {5, {"app", "ip"}},
        {2, {"vlink"}},
        {0, {"app", "ip", "video", "vlink"}},
    };
    for (const auto& [flags, expected] : cases) {
        ZOLT_RESOURCE_LIST list;
        EXPECT_EQ(signals.ListFiltered(db, flags, list), ResDbStatus(RESDB_OK));
        EXPECT_EQ(Names(list), expected) << flags;
        ASSERT_TRUE(dynamic_cast<SIGNAL_RESOURCE*>(list.front().get())) << "filtered lists are detailed";
    }
    Exec("INSERT INTO KOLM_UNIT (OID, NAME) VALUES ('KOLM_UNIT.1', 'cube');");
    CZOLTResourceTable cubes(RT_UNIT);
    ZOLT_RESOURCE_LIST all;
    // Even with a matching row, the unit table returns OK with an empty list, as the message says.
    EXPECT_EQ(cubes.ListFiltered(db, 5, all), ResDbStatus(RESDB_OK));
    EXPECT_EQ(all.size(), 0u) << "the base table has no detail reader";
}

TEST_F(ResourceTable, FindByNamesRunsAStatementPer999NamesAndLeavesTheUnmatched)
{
    std::vector<std::string> names;
    // 1500 names of which only 0, 998, 999 and 1499 exist, so matches sit at both edges of each
    // batch.
    for (int i = 0; i < 1500; ++i)
        names.push_back("signal " + std::to_string(i));
    for (int i : {0, 998, 999, 1499})
        AddSignal("KOLM_SIGNAL." + std::to_string(i), names[static_cast<size_t>(i)]);
    ZOLT_RESOURCE_LIST requests = Requests(names);
    log.Clear();

    ZOLT_RESOURCE_LIST found;
    EXPECT_EQ(signals.FindByNames(db, false, requests, found), ResDbStatus(RESDB_OK));

    const std::vector<std::string> statements = log.Containing("NAME = ?");
    // Names are bound in batches of at most 999 parameters, so 1500 names split as 999 + 501.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(ParameterCount(statements[0]), 999u);
    EXPECT_EQ(ParameterCount(statements[1]), 501u);
    EXPECT_THAT(Names(found), ElementsAre("signal 0", "signal 998", "signal 999", "signal 1499"));
    // The four matched requests are removed from the input, leaving 1500 - 4 = 1496.
    EXPECT_EQ(requests.size(), 1496u);
    for (const ZOLT_RESOURCE_PTR& request : requests)
        EXPECT_TRUE(request->name != "signal 999" && request->name != "signal 0");
}

TEST_F(ResourceTable, FindByOidsMatchesIdentifiersAndAnEmptyRequestRunsNoStatement)
{
    AddSignal("KOLM_SIGNAL.a", "A");
    ZOLT_RESOURCE_LIST requests{std::make_shared<ZOLT_RESOURCE>("KOLM_SIGNAL.a", RT_SIGNAL, ""),
        std::make_shared<ZOLT_RESOURCE>("KOLM_SIGNAL.none", RT_SIGNAL, "")};
    ZOLT_RESOURCE_LIST found;
    // Matched requests are removed, so only the unmatched KOLM_SIGNAL.none is left.
    EXPECT_EQ(signals.FindByOids(db, true, requests, found), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(found), ElementsAre("A"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front()->oid, "KOLM_SIGNAL.none");

    ZOLT_RESOURCE_LIST none;
    log.Clear();
    EXPECT_EQ(signals.FindByOids(db, true, none, found), ResDbStatus(RESDB_OK));
    // An empty request list returns OK without running any statement.
    EXPECT_TRUE(log.Statements().empty());
}

TEST_F(ResourceTable, SearchPatternsFollowTheMatchMode)
{
    for (const char* name : {"North gate", "Gate north", "The gate", "gate"})
        AddSignal(std::string("KOLM_SIGNAL.") + name, name);
    // Mode 2 matches names that begin with the word, 3 matches it anywhere, 4 at the end, and 0
    // only the whole name. Case is ignored and results are in case-insensitive name order.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"gate", "Gate north"}},
        {3, {"gate", "Gate north", "North gate", "The gate"}},
        {4, {"gate", "North gate", "The gate"}},
        {0, {"gate"}},
    };
    for (const auto& [mode, expected] : cases) {
        ZOLT_RESOURCE_LIST found;
        EXPECT_EQ(signals.Search(db, ADMIN, mode, false, {"gate"}, found), ResDbStatus(RESDB_OK));
        EXPECT_EQ(Names(found), expected) << mode;
    }
}

TEST_F(ResourceTable, SearchByAnOperatorFindsOnlyGrantedRowsWhateverHisOptions)
{
    // Option 0 lets this operator list everything, yet Search still returns only granted rows;
    // 'zzz' matches nothing.
    AddAccount(OPERATOR, 0);
    AddSignal("KOLM_SIGNAL.1", "gate 1");
    AddSignal("KOLM_SIGNAL.2", "gate 2");
    Grant(OPERATOR, "KOLM_SIGNAL.2", "KOLM_SIGNAL");
    ZOLT_RESOURCE_LIST found;
    EXPECT_EQ(signals.Search(db, OPERATOR, 2, false, {"gate", "zzz"}, found), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Names(found), ElementsAre("gate 2"));
}

TEST_F(ResourceTable, RightsFilteredSearchSplitsAtTheParameterLimit)
{
    AddAccount(OPERATOR, 1);
    AddSignal("KOLM_SIGNAL.1", "word 0");
    AddSignal("KOLM_SIGNAL.2", "word 998");
    Grant(OPERATOR, "KOLM_SIGNAL.1", "KOLM_SIGNAL");
    Grant(OPERATOR, "KOLM_SIGNAL.2", "KOLM_SIGNAL");
    std::vector<std::string> words;
    for (int i = 0; i < 999; ++i)
        words.push_back("word " + std::to_string(i));

    struct Case {
        const char* user;
        size_t words;
        std::vector<size_t> parameters;
    };
    // For the operator each statement binds one parameter more than its words: 998 words give 999,
    // and 999 words split as 998 + 1 and 1 + 1. The admin's 999 words fit one statement of 999.
    const Case cases[] = {
        {OPERATOR, 998, {999}},
        {OPERATOR, 999, {999, 2}},
        {ADMIN, 999, {999}},
    };
    for (const Case& c : cases) {
        log.Clear();
        ZOLT_RESOURCE_LIST found;
        const std::vector<std::string> some(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(c.words));
        EXPECT_EQ(signals.Search(db, c.user, 0, false, some, found), ResDbStatus(RESDB_OK));
        std::vector<size_t> parameters;
        for (const std::string& sql : log.Containing("NAME LIKE ?"))
            parameters.push_back(ParameterCount(sql));
        EXPECT_EQ(parameters, c.parameters) << c.user << " " << c.words;
        // Only word 0 and word 998 exist, so 998 words find one row and 999 words find both.
        EXPECT_EQ(found.size(), c.words == 999 ? 2u : 1u) << c.user << " " << c.words;
    }
}

TEST_F(ResourceTable, DeleteRemovesByIdentifierAndKeepsOthersOfTheSameName)
{
    // KOLM_UNIT.3 is named 'KOLM_UNIT.1' so the test can tell matching by OID from matching by
    // name.
    Exec("INSERT INTO KOLM_UNIT (OID, NAME, GROUPID) VALUES ('KOLM_UNIT.1', 'cube', 'KOLM_GROUP.g'), "
         "('KOLM_UNIT.2', 'cube', NULL), ('KOLM_UNIT.3', 'KOLM_UNIT.1', NULL);");
    CZOLTResourceTable cubes(RT_UNIT);
    RESULT_STATUS status;
    std::string group;
    // group receives the former group of the deleted row.
    cubes.Delete(db, ADMIN, ZOLT_RESOURCE("KOLM_UNIT.1", RT_UNIT, "cube"), status, group, nullptr);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(group, "KOLM_GROUP.g");
    EXPECT_EQ(RawValues("SELECT OID FROM KOLM_UNIT ORDER BY OID;"), (std::vector<std::string>{"KOLM_UNIT.2", "KOLM_UNIT.3"}));

    // A missing OID deletes nothing, still returns OK and reports the unit root group. The name
    // given with it is not used.
    cubes.Delete(db, ADMIN, ZOLT_RESOURCE("KOLM_UNIT.missing", RT_UNIT, "KOLM_UNIT.3"), status, group, nullptr);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK)) << "a missing identifier is no failure";
    EXPECT_EQ(group, "KOLM_UNIT.ROOT.ID");
    EXPECT_EQ(RawValues("SELECT count(*) FROM KOLM_UNIT;"), std::vector<std::string>{"2"});

    // With an empty OID the name is matched instead. Here it removes KOLM_UNIT.3, whose NAME is
    // 'KOLM_UNIT.1'.
    cubes.Delete(db, ADMIN, ZOLT_RESOURCE("", RT_UNIT, "KOLM_UNIT.1"), status, group, nullptr);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(RawValues("SELECT OID FROM KOLM_UNIT;"), std::vector<std::string>{"KOLM_UNIT.2"});
}

TEST_F(ResourceTable, MoveToGroupReportsTheFormerGroupOrThatNothingMoved)
{
    AddSignal("KOLM_SIGNAL.1", "A", "KOLM_GROUP.from");
    RESULT_STATUS status;
    std::string former;
    // The OID is matched ignoring case, and former receives the group the row had before the move.
    signals.MoveToGroup(db, "KOLM_GROUP.to", ZOLT_RESOURCE("kolm_signal.1", RT_SIGNAL, "A"), status, former);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(former, "KOLM_GROUP.from");
    EXPECT_EQ(RawValues("SELECT GROUPID FROM KOLM_SIGNAL;"), std::vector<std::string>{"KOLM_GROUP.to"});

    signals.MoveToGroup(db, "KOLM_GROUP.to", ZOLT_RESOURCE("KOLM_SIGNAL.missing", RT_SIGNAL, "A"), status, former);
    // An unknown OID moves nothing and reports RESDB_NOT_CHANGED.
    EXPECT_EQ(status, ResDbStatus(RESDB_NOT_CHANGED));
}

TEST_F(ResourceTable, TheBaseTableWritesNothing)
{
    CZOLTResourceTable cubes(RT_UNIT);
    const ZOLT_RESOURCE cube("KOLM_UNIT.1", RT_UNIT, "cube");
    RESULT_STATUS status;
    std::string group;
    // Insert, Replace and Update on the base table each answer RESDB_NOT_SUPPORTED and leave
    // KOLM_UNIT empty.
    cubes.Insert(db, ADMIN, "", cube, status);
    EXPECT_EQ(status, ResDbStatus(RESDB_NOT_SUPPORTED));
    cubes.Replace(db, "", cube, status);
    EXPECT_EQ(status, ResDbStatus(RESDB_NOT_SUPPORTED));
    cubes.Update(db, cube, status, group);
    EXPECT_EQ(status, ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_EQ(RawValues("SELECT count(*) FROM KOLM_UNIT;"), std::vector<std::string>{"0"});
}

TEST_F(ResourceTable, ForEachStopsAtTheFirstAcceptedRow)
{
    AddSignal("KOLM_SIGNAL.1", "A");
    AddSignal("KOLM_SIGNAL.2", "B");
    AddSignal("KOLM_SIGNAL.3", "C");
    ZOLT_RESOURCE_PTR record;
    int seen = 0;
    // The callback counts rows and accepts B. seen ends at 2, so only A was visited before B and C
    // never was.
    EXPECT_TRUE(signals.ForEach(db, [&](const ZOLT_RESOURCE_PTR& r) { return ++seen, r->name == "B"; }, record));
    EXPECT_EQ(seen, 2);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "B");
    // When no row is accepted, ForEach returns false and clears record.
    EXPECT_FALSE(signals.ForEach(db, [](const ZOLT_RESOURCE_PTR&) { return false; }, record));
    EXPECT_FALSE(record);
}

TEST_F(ResourceTable, GetLeafReadsTheMemberTypeOfAGroup)
{
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES ('KOLM_GROUP.odd', 'odd', 'NOT_A_TABLE', '');");
    // A root id gives its type. A group whose LEAF is no known table name, and a missing group,
    // both give 0.
    EXPECT_EQ(signals.GetLeaf(db, "KOLM_SCENE.ROOT.ID"), RT_SCENE);
    EXPECT_EQ(signals.GetLeaf(db, "KOLM_GROUP.odd"), 0);
    EXPECT_EQ(signals.GetLeaf(db, "KOLM_GROUP.missing"), 0);
}

TEST_F(ResourceTable, ReadErrorsAreReportedAndKeepNothingBack)
{
    // The LED unit has a type name but no table in the file.
    CZOLTResourceTable leds(RT_LEDUNIT);
    CapturedDebugOutput output;
    ZOLT_RESOURCE_LIST list;
    // Every read on the missing table returns RESDB_FAILED, leaves list empty and keeps the
    // requests. The SQLite error reaches debug output.
    EXPECT_EQ(leds.ListAll(db, ADMIN, false, list), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(leds.ListByGroup(db, ADMIN, "", false, list), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(leds.ListPage(db, ADMIN, "", false, 10, false, list), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(leds.ListFiltered(db, 0, list), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(leds.Search(db, ADMIN, 3, false, {"x"}, list), ResDbStatus(RESDB_FAILED));
    ZOLT_RESOURCE_LIST requests = Requests({"x"});
    EXPECT_EQ(leds.FindByNames(db, false, requests, list), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(requests.size(), 1u);
    ZOLT_RESOURCE_PTR record;
    EXPECT_FALSE(leds.ForEach(db, [](const ZOLT_RESOURCE_PTR&) { return true; }, record));
    EXPECT_TRUE(list.empty());
    EXPECT_THAT(output.Text(), HasSubstr("no such table: KOLM_LEDUNIT"));
}

} // namespace
