/*
 * Tests for CPlanResourceTable, which stores a scheme's flags, weekday set, schedule, wall and
 * ordered steps in KOLM_SCHEME and SCHEME_EVENT. The tests check the written text forms: weekdays
 * as names, booleans as "true"/"false", and steps as action names. They also cover lenient
 * reading, updates that replace all steps, and rollback on name clashes or refused step rows.
 * Brief lists and brief writes are covered, as are the operator grants made on insert and removed
 * on delete.
 */
#include "TableCalls.h"
#include "model/records/PlanRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/PlanResourceTable.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SCHEME_ROOT = "KOLM_SCHEME.ROOT.ID";

// Three steps, apply, a 5000 ms delay, then apply, so any reordering of steps is visible.
PLAN_RESOURCE Scheme(const std::string& oid = "KOLM_SCHEME.1", const std::string& name = "Weekdays")
{
    PLAN_RESOURCE scheme;
    scheme.oid = oid;
    scheme.type = RT_SCHEME;
    scheme.name = name;
    scheme.manual = true;
    scheme.repeat = false;
    scheme.week = {1, 5};
    scheme.schedule = "08:00";
    scheme.wallid = "KOLM_VWALL.1";
    scheme.sequence = {PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, "KOLM_SCENE.A"}, PLAN_STEP{PLAN_ACTION_DELAY, 5000, ""},
        PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, "KOLM_SCENE.B"}};
    return scheme;
}

class PlanTable : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(const ZOLT_RESOURCE& scheme, const char* user = ADMIN)
    {
        return InsertResource(plans, db, user, SCHEME_ROOT, scheme);
    }
    RESULT_STATUS Update(const ZOLT_RESOURCE& scheme) { return UpdateResource(plans, db, scheme); }
    std::shared_ptr<PLAN_RESOURCE> Read(const std::string& oid) { return ReadDetailed<PLAN_RESOURCE>(plans, db, oid); }
    RAW_ROWS Snapshot() const
    {
        RAW_ROWS rows = Raw("SELECT * FROM KOLM_SCHEME ORDER BY OID;");
        // Steps are ordered by rowid because their insertion order is the step order.
        const RAW_ROWS steps = Raw("SELECT * FROM SCHEME_EVENT ORDER BY rowid;");
        rows.insert(rows.end(), steps.begin(), steps.end());
        return rows;
    }

    CPlanResourceTable plans;
};

TEST_F(PlanTable, StepsKeepTheirOrderAndWeekdaysTravelAsNames)
{
    ASSERT_EQ(Insert(Scheme()), ResDbStatus(RESDB_OK));
    // Week {1, 5} is written as "Mon/Fri/", and each step's action is written by name.
    EXPECT_THAT(Raw("SELECT MANUAL, REPEAT, WEEK, SCHEDULE, WALL_ID, GROUPID FROM KOLM_SCHEME;"),
        ElementsAre(ElementsAre("true", "false", "Mon/Fri/", "08:00", "KOLM_VWALL.1", SCHEME_ROOT)));
    EXPECT_THAT(Raw("SELECT TYPE, MILLISECONDS, RESOURCE_ID FROM SCHEME_EVENT ORDER BY rowid;"),
        ElementsAre(ElementsAre("ApplyMode", "0", "KOLM_SCENE.A"), ElementsAre("Delay", "5000", ""),
            ElementsAre("ApplyMode", "0", "KOLM_SCENE.B")));

    const auto read = Read("KOLM_SCHEME.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, RT_SCHEME);
    EXPECT_TRUE(read->manual);
    EXPECT_FALSE(read->repeat);
    EXPECT_EQ(read->week, (std::set<int>{1, 5}));
    EXPECT_EQ(read->schedule, "08:00");
    EXPECT_EQ(read->wallid, "KOLM_VWALL.1");
    EXPECT_EQ(read->sequence, Scheme().sequence);
}

TEST_F(PlanTable, WeekdayAndStepTextsAreReadLeniently)
{
    ASSERT_EQ(Insert(Scheme()), ResDbStatus(RESDB_OK));
    // Case-insensitive day names, an empty segment and an unknown name are mixed here. The added
    // PowerOff step uses a lower-case scheme oid and a NULL delay, and it is still read as part of
    // KOLM_SCHEME.1 with 0 milliseconds.
    Exec("UPDATE KOLM_SCHEME SET WEEK = 'mon//FRI/Someday/';");
    Exec("INSERT INTO SCHEME_EVENT (OID, TYPE, MILLISECONDS, RESOURCE_ID) VALUES ('kolm_scheme.1', 'poweroff', NULL, "
         "'KOLM_VWALL.1');");
    Exec("INSERT INTO SCHEME_EVENT (OID, TYPE, MILLISECONDS, RESOURCE_ID) VALUES ('KOLM_SCHEME.1', 'Delay', 5, NULL);");

    const auto read = Read("KOLM_SCHEME.1");
    ASSERT_TRUE(read);
    // Expected sequence size 4 is the 3 original steps plus poweroff; the Delay row with a NULL
    // resource id is skipped.
    EXPECT_EQ(read->week, (std::set<int>{0, 1, 5})) << "an unknown name reads as the table's default code";
    ASSERT_EQ(read->sequence.size(), 4u) << "a step without a resource id is not read";
    EXPECT_EQ(read->sequence.back(), (PLAN_STEP{PLAN_ACTION_POWER_OFF, 0, "KOLM_VWALL.1"}));
}

TEST_F(PlanTable, AnUpdateLeavesExactlyTheNewSteps)
{
    ASSERT_EQ(Insert(Scheme()), ResDbStatus(RESDB_OK));
    PLAN_RESOURCE changed = Scheme();
    changed.repeat = true;
    changed.week.clear();
    changed.sequence = {PLAN_STEP{PLAN_ACTION_POWER_ON, 0, "KOLM_VWALL.1"}};
    // An empty week is written as "", and the old three steps are replaced by exactly the one new
    // step.
    ASSERT_EQ(Update(changed), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT REPEAT, WEEK FROM KOLM_SCHEME;"), ElementsAre(ElementsAre("true", "")));
    EXPECT_THAT(Raw("SELECT OID, TYPE, RESOURCE_ID FROM SCHEME_EVENT;"),
        ElementsAre(ElementsAre("KOLM_SCHEME.1", "PowerOn", "KOLM_VWALL.1")));
}

TEST_F(PlanTable, AFailedSchemeRowKeepsTheOldSteps)
{
    ASSERT_EQ(Insert(Scheme()), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(Scheme("KOLM_SCHEME.2", "Weekend")), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot();
    // Scheme 2 is renamed to scheme 1's name with no steps. The clash fails the update, and scheme
    // 2's old steps remain.
    PLAN_RESOURCE renamed = Scheme("KOLM_SCHEME.2", "Weekdays");
    renamed.sequence.clear();

    CapturedDebugOutput output;
    EXPECT_EQ(Update(renamed), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Update(Scheme("KOLM_SCHEME.missing", "Other")), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlanTable, AStepFailureLeavesTheSchemeAsItWas)
{
    ASSERT_EQ(Insert(Scheme()), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot();
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON SCHEME_EVENT WHEN NEW.RESOURCE_ID = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    PLAN_RESOURCE changed = Scheme();
    changed.name = "Changed";
    // The refused step is second in the list; the whole update fails and even the name change is
    // undone.
    changed.sequence.insert(std::next(changed.sequence.begin()), PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, "boom"});

    CapturedDebugOutput output;
    EXPECT_EQ(Update(changed), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlanTable, BriefListsCarryManualAndRepeatOnly)
{
    ASSERT_EQ(Insert(Scheme()), ResDbStatus(RESDB_OK));
    ZOLT_RESOURCE_LIST list;
    EXPECT_EQ(plans.ListAll(db, ADMIN, false, list), ResDbStatus(RESDB_OK));
    ASSERT_EQ(list.size(), 1u);
    // The brief list item is only a BASE_PLAN_RESOURCE carrying manual and repeat, and brief
    // records cannot be inserted or used to update.
    EXPECT_FALSE(dynamic_cast<const PLAN_RESOURCE*>(list.front().get()));
    const auto* brief = dynamic_cast<const BASE_PLAN_RESOURCE*>(list.front().get());
    ASSERT_TRUE(brief);
    EXPECT_TRUE(brief->manual);
    EXPECT_FALSE(brief->repeat);

    BASE_PLAN_RESOURCE briefWrite;
    briefWrite.oid = "KOLM_SCHEME.brief";
    EXPECT_EQ(Insert(briefWrite), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Update(*brief), ResDbStatus(RESDB_NOT_CHANGED));
}

TEST_F(PlanTable, AnOperatorIsGrantedTheSchemeHeCreatesAndLosesItWhenHeDeletesIt)
{
    // Only the operator's scheme gets a CLIENT_OPERABLE_RES grant. Deleting it reports SCHEME_ROOT
    // and removes the grant, its row and its steps, while the admin's scheme 2 and its steps stay.
    AddAccount(OPERATOR, 0, 0, 1);
    ASSERT_EQ(Insert(Scheme(), OPERATOR), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(Scheme("KOLM_SCHEME.2", "Admin's"), ADMIN), ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT USERID, RESOURCEID, RESOURCETYPE FROM CLIENT_OPERABLE_RES;"),
        ElementsAre(ElementsAre(OPERATOR, "KOLM_SCHEME.1", "KOLM_SCHEME")));

    const DELETE_RESULT deleted = DeleteResource(plans, db, OPERATOR, Scheme());
    EXPECT_EQ(deleted.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(deleted.group, SCHEME_ROOT);
    EXPECT_THAT(Raw("SELECT * FROM CLIENT_OPERABLE_RES;"), IsEmpty());
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_SCHEME;"), ElementsAre("KOLM_SCHEME.2"));
    EXPECT_THAT(RawValues("SELECT DISTINCT OID FROM SCHEME_EVENT;"), ElementsAre("KOLM_SCHEME.2"));
}

} // namespace
