/*
 * Checks the resource manager's add, modify and delete paths over the database provider. For each
 * change the tests look at which records reach the database, the status each item gets in results,
 * which observers registered for a type are called, and which messages are posted or handed back
 * in messages. ResourceMgrTest supplies the manager, results, the statement log, a raw connection
 * and helpers such as Add and Statuses. RecordingDatabaseProvider wraps the real function table so
 * a test can see the exact records the provider got.
 */
#include "ResourceMgrFixture.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/ResDbStatus.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ResourceMgrChanges = ResourceMgrTest;

// The database provider named "KOLM_", so that every list is routed to it, keeping what its change entries get.
struct RecordingDatabaseProvider {
    // A static member, because the lambdas below capture nothing and can reach state only through
    // statics. Create clears it.
    static inline ZOLT_RESOURCE_LIST received;

    static std::shared_ptr<CResDB> Create()
    {
        received.clear();
        RESDB_FUNCTIONS functions = Database();
        functions.Name = [](const RESDB_FUNCTIONS*) { return "KOLM_"; };
        // Each change entry records the record it was given, then forwards it to the real function
        // table.
        functions.Add = [](CppSQLite3DB* db, const std::string& user, const std::string& group,
                            const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status) {
            received.push_back(resource);
            Database().Add(db, user, group, resource, status);
        };
        functions.Modify = [](CppSQLite3DB* db, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status,
                               std::string& group) {
            received.push_back(resource);
            Database().Modify(db, resource, status, group);
        };
        functions.Delete = [](CppSQLite3DB* db, const std::string& user, const ZOLT_RESOURCE_PTR& resource,
                               RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST& further) {
            received.push_back(resource);
            Database().Delete(db, user, resource, status, group, further);
        };
        return std::make_shared<CResDB>(functions);
    }

    // A function-local static that is built once, on first use, and reused by every forwarding
    // lambda.
    static const RESDB_FUNCTIONS& Database()
    {
        static const RESDB_FUNCTIONS database = ResourceDatabaseFunctions();
        return database;
    }
};

// Gives the leaf type of a group record, or -1 for a null record or a record that is not a group.
int LeafOf(const ZOLT_RESOURCE_PTR& resource)
{
    const auto* group = dynamic_cast<const GROUP_RESOURCE*>(resource.get());
    return group ? group->leaf : -1;
}

TEST_F(ResourceMgrChanges, TwoSignalsAndACubeAddedToTheSignalRootStoreAndAnnounceOnlyTheSignals)
{
    RunningBroadcaster broadcaster;
    RecordingObserver signalsAdded;
    RecordingObserver cubesAdded;
    manager.RegisterAddDelegate(RT_SIGNAL, Delegate(signalsAdded));
    manager.RegisterAddDelegate(RT_UNIT, Delegate(cubesAdded));
    VMSG_LIST messages;

    const RESULT_STATUS status = manager.AddResources(OPERATOR, SIGNAL_ROOT,
        {NewSignal("KOLM_SIGNAL.1", "Gate"), NewSignal("KOLM_SIGNAL.2", "Yard"), NewCube("KOLM_UNIT.1", "Cube")},
        results, messages);

    EXPECT_EQ(status.Value(), 281479271677953u);
    // Each item gets its own status in input order. The cube is refused as the wrong member type
    // while both signals are stored.
    EXPECT_THAT(Statuses(), ElementsAre(ResDbStatus(RESDB_OK), ResDbStatus(RESDB_OK),
                                ResMgrStatus(RESMGR_WRONG_MEMBER_TYPE)));
    // With a running broadcaster the messages are posted, one per stored signal, rather than
    // handed back.
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(broadcaster.Codes(), ElementsAre(MESSAGE_ADD_RESOURCE, MESSAGE_ADD_RESOURCE));
    for (const auto& message : broadcaster.ResourceMessages()) {
        ASSERT_TRUE(message);
        EXPECT_EQ(message->groupid, SIGNAL_ROOT);
        EXPECT_EQ(message->user, OPERATOR);
    }
    // The add observer is called once, with both signals in one list.
    EXPECT_EQ(signalsAdded.Oids(), (std::vector<std::vector<std::string>>{{"KOLM_SIGNAL.1", "KOLM_SIGNAL.2"}}));
    EXPECT_THAT(cubesAdded.calls, IsEmpty());
    EXPECT_EQ(RawValues("SELECT OID FROM KOLM_SIGNAL ORDER BY OID;"),
        (std::vector<std::string>{"KOLM_SIGNAL.1", "KOLM_SIGNAL.2"}));
    // The cube was refused before any statement named its table.
    EXPECT_THAT(log.Containing("KOLM_UNIT"), IsEmpty());
}

TEST_F(ResourceMgrChanges, EmptyListsAnswerSuccessWithoutStatementObserverOrMessage)
{
    RunningBroadcaster broadcaster;
    RecordingObserver observer;
    manager.RegisterAddDelegate(RT_SIGNAL, Delegate(observer));
    manager.RegisterModifyDelegate(RT_SIGNAL, Delegate(observer));
    manager.RegisterDeleteDelegate(RT_SIGNAL, Delegate(observer));
    VMSG_LIST messages;
    ZOLT_RESOURCE_LIST found;
    const RESULT_STATUS ok = ResMgrStatus(RESMGR_OK);

    EXPECT_EQ(manager.AddResources(ADMIN, SIGNAL_ROOT, {}, results, messages), ok);
    EXPECT_EQ(manager.ModifyResources(results, RT_SIGNAL, {}, messages, true), ok);
    EXPECT_EQ(manager.DeleteResources(ADMIN, {}, results, messages), ok);
    EXPECT_EQ(manager.FindCubeResources({}, found, results), ok);

    // None of the four calls with empty lists ran a statement or wrote a result.
    EXPECT_THAT(log.Statements(), IsEmpty());
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(observer.calls, IsEmpty());
    EXPECT_THAT(broadcaster.Codes(), IsEmpty());
}

TEST_F(ResourceMgrChanges, PlainGroupRecordsBecomeGroupRecordsOfTheRightMemberType)
{
    // A group under the cube root whose stored leaf is KOLM_UNIT.
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES ('KOLM_GROUP.wall', 'Wall', 'KOLM_UNIT', "
         "'KOLM_UNIT.ROOT.ID');");
    manager.AddProvider(RecordingDatabaseProvider::Create());
    RunningBroadcaster broadcaster;
    RecordingObserver added, modified, deleted;
    manager.RegisterAddDelegate(RT_GROUP, Delegate(added));
    manager.RegisterModifyDelegate(RT_GROUP, Delegate(modified));
    manager.RegisterDeleteDelegate(RT_GROUP, Delegate(deleted));
    const ZOLT_RESOURCE_LIST& received = RecordingDatabaseProvider::received;

    // Added: the database gets a group of the target's member type.
    ASSERT_EQ(Add({std::make_shared<ZOLT_RESOURCE>("KOLM_GROUP.new", RT_GROUP, "New")}), ResMgrStatus(RESMGR_OK));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(LeafOf(received.back()), RT_SIGNAL);
    // results holds the converted record itself, the same pointer the database got.
    EXPECT_EQ(results.back().resource, received.back());
    EXPECT_EQ(RawValues("SELECT LEAF FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.new';"), std::vector<std::string>{"KOLM_SIGNAL"});

    // Modified and deleted: the database gets the record as given, everyone else the group as stored.
    VMSG_LIST messages;
    const auto renamed = std::make_shared<ZOLT_RESOURCE>("KOLM_GROUP.wall", RT_GROUP, "Hall");
    ASSERT_EQ(manager.ModifyResources(results, RT_GROUP, {renamed}, messages, true), ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(received.back(), renamed);
    // The database got the caller's record, but results holds the group as stored, with its
    // KOLM_UNIT leaf.
    EXPECT_EQ(LeafOf(results.back().resource), RT_UNIT);
    ASSERT_EQ(messages.size(), 1u);
    const auto* message = dynamic_cast<const MSG_RESOURCE*>(messages.front().get());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->code, MESSAGE_MODIFY_RESOURCE);
    EXPECT_EQ(LeafOf(message->resource), RT_UNIT);
    // The message carries the group's stored parent, not the root that Add targeted.
    EXPECT_EQ(message->groupid, "KOLM_UNIT.ROOT.ID");

    const auto gone = std::make_shared<ZOLT_RESOURCE>("KOLM_GROUP.wall", RT_GROUP, "Hall");
    ASSERT_EQ(manager.DeleteResources(ADMIN, {gone}, results, messages), ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(received.back(), gone);
    EXPECT_EQ(LeafOf(results.back().resource), RT_UNIT);

    ASSERT_EQ(added.calls.size(), 1u);
    ASSERT_EQ(modified.calls.size(), 1u);
    ASSERT_EQ(deleted.calls.size(), 1u);
    EXPECT_EQ(LeafOf(added.calls[0].front()), RT_SIGNAL);
    EXPECT_EQ(LeafOf(modified.calls[0].front()), RT_UNIT);
    EXPECT_EQ(LeafOf(deleted.calls[0].front()), RT_UNIT);
    EXPECT_THAT(broadcaster.Codes(), ElementsAre(MESSAGE_ADD_RESOURCE, MESSAGE_MODIFY_RESOURCE, MESSAGE_DELETE_RESOURCE));
    const auto posted = broadcaster.ResourceMessages();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(LeafOf(posted[2]->resource), RT_UNIT);
    EXPECT_EQ(posted[2]->groupid, "KOLM_UNIT.ROOT.ID");
    // The delete message has an empty user, although DeleteResources was given ADMIN.
    EXPECT_EQ(posted[2]->user, "");
}

TEST_F(ResourceMgrChanges, AFailedCommitFailsTheWholeListWithoutRowObserverOrMessage)
{
    CZOLTDB::GetInstance().SetConnectionBusyTimeout(0);
    RunningBroadcaster broadcaster;
    RecordingObserver added;
    manager.RegisterAddDelegate(RT_SIGNAL, Delegate(added));
    // A reader's open transaction keeps the commit from taking the file.
    db.execDML("begin transaction;");
    // The open read transaction keeps its lock, so the add's commit cannot take the file.
    db.execQuery("SELECT count(*) FROM KOLM_GROUP;").finalize();
    CapturedDebugOutput debug;

    const RESULT_STATUS status
        = Add({NewSignal("KOLM_SIGNAL.1", "Gate"), NewCube("KOLM_UNIT.1", "Cube"), NewSignal("KOLM_SIGNAL.2", "Yard")});

    db.execDML("commit transaction;");
    const RESULT_STATUS undone = ResDbStatus(RESDB_FAILED);
    EXPECT_EQ(status, undone);
    EXPECT_THAT(debug.Text(), HasSubstr("SQLITE_BUSY"));
    // Both signals fail with RESDB_FAILED, which is also the overall status. The cube keeps its
    // own wrong-member-type status from before the commit.
    EXPECT_THAT(Statuses(), ElementsAre(undone, ResMgrStatus(RESMGR_WRONG_MEMBER_TYPE), undone));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_SIGNAL;"), IsEmpty());
    EXPECT_THAT(added.calls, IsEmpty());
    EXPECT_THAT(broadcaster.Codes(), IsEmpty());
}

TEST_F(ResourceMgrChanges, WithTheBroadcasterStoppedChangesStillReachTheDatabaseAndObserversAndMessagesAreDropped)
{
    RecordingObserver added, modified;
    manager.RegisterAddDelegate(RT_SIGNAL, Delegate(added));
    manager.RegisterModifyDelegate(RT_SIGNAL, Delegate(modified));
    std::atomic<int> destroyed = 0;
    VMSG_LIST messages;
    // The counted message checks that AddResources empties the list and releases exactly that one
    // message.
    messages.push_back(MakeCounted(destroyed, MESSAGE_ADD_RESOURCE));

    EXPECT_EQ(manager.AddResources(ADMIN, SIGNAL_ROOT, {NewSignal("KOLM_SIGNAL.1", "Gate")}, results, messages),
        ResMgrStatus(RESMGR_OK));
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(destroyed, 1);
    // The change still reaches the database, as the read below shows, and the modify observer
    // still hears of it.
    EXPECT_EQ(manager.ModifyResource(NewSignal("KOLM_SIGNAL.1", "Gate 2")), ResMgrStatus(RESMGR_OK));

    EXPECT_EQ(RawValues("SELECT NAME FROM KOLM_SIGNAL;"), std::vector<std::string>{"Gate 2"});
    EXPECT_EQ(added.calls.size(), 1u);
    EXPECT_EQ(modified.calls.size(), 1u);
}

TEST_F(ResourceMgrChanges, ModifyObserversHearOfMatricesEvenWithoutNotify)
{
    Exec("INSERT INTO KOLM_MATRIX (OID, NAME, GROUPID) VALUES ('KOLM_MATRIX.1', 'Switch', 'KOLM_MATRIX.ROOT.ID');");
    AddSignal("KOLM_SIGNAL.1", "Gate");
    RecordingObserver signals, matrices;
    manager.RegisterModifyDelegate(RT_SIGNAL, Delegate(signals));
    manager.RegisterModifyDelegate(RT_MATRIX, Delegate(matrices));
    const auto matrix = Record<MATRIX_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Switch 2");
    VMSG_LIST messages;

    // notify is false for both lists.
    EXPECT_EQ(manager.ModifyResources(results, RT_SIGNAL, {NewSignal("KOLM_SIGNAL.1", "Gate 2")}, messages, false),
        ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(manager.ModifyResources(results, RT_MATRIX, {matrix}, messages, false), ResMgrStatus(RESMGR_OK));

    // With notify false, only the matrix observer is called; the signal observer is not.
    EXPECT_THAT(signals.calls, IsEmpty());
    EXPECT_EQ(matrices.Oids(), (std::vector<std::vector<std::string>>{{"KOLM_MATRIX.1"}}));
    // The caller posts the messages, one per item, with the group each is in.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(dynamic_cast<const MSG_RESOURCE&>(*messages.front()).groupid, SIGNAL_ROOT);
    EXPECT_EQ(dynamic_cast<const MSG_RESOURCE&>(*messages.back()).groupid, "KOLM_MATRIX.ROOT.ID");
}

TEST_F(ResourceMgrChanges, DeletingAGroupTellsTheObserversOfItsMembersWithoutBroadcastingThem)
{
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES ('KOLM_GROUP.cams', 'Cameras', 'KOLM_SIGNAL', "
         "'KOLM_SIGNAL.ROOT.ID');");
    // The signal sits inside the group that is deleted below.
    AddSignal("KOLM_SIGNAL.1", "Gate", "KOLM_GROUP.cams");
    RunningBroadcaster broadcaster;
    RecordingObserver groups, signals;
    manager.RegisterDeleteDelegate(RT_GROUP, Delegate(groups));
    manager.RegisterDeleteDelegate(RT_SIGNAL, Delegate(signals));
    const auto cams = Record<GROUP_RESOURCE>("KOLM_GROUP.cams", RT_GROUP);
    VMSG_LIST messages;

    EXPECT_EQ(manager.DeleteResources(ADMIN, {cams}, results, messages), ResMgrStatus(RESMGR_OK));

    EXPECT_EQ(groups.Oids(), (std::vector<std::vector<std::string>>{{"KOLM_GROUP.cams"}}));
    // The member signal's observer hears of its deletion, and the signal is gone from its table.
    EXPECT_EQ(signals.Oids(), (std::vector<std::vector<std::string>>{{"KOLM_SIGNAL.1"}}));
    EXPECT_THAT(broadcaster.Codes(), ElementsAre(MESSAGE_DELETE_RESOURCE));
    const auto posted = broadcaster.ResourceMessages();
    ASSERT_EQ(posted.size(), 1u);
    // Only the group itself is broadcast, as a MSG_RESOURCE_DELETE whose groupid is the group's
    // parent.
    EXPECT_TRUE(dynamic_cast<const MSG_RESOURCE_DELETE*>(posted[0].get()));
    EXPECT_EQ(posted[0]->groupid, SIGNAL_ROOT);
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_SIGNAL;"), IsEmpty());
}

TEST_F(ResourceMgrChanges, WithoutAProviderChangesAreRefusedAndLookUpsFindNothing)
{
    AddSignal("KOLM_SIGNAL.1", "Gate");
    manager.UnloadProviders();
    // Clearing the log means the setup's own statements do not count.
    log.Clear();
    RecordingObserver observer;
    manager.RegisterAddDelegate(RT_SIGNAL, Delegate(observer));
    manager.RegisterDeleteDelegate(RT_SIGNAL, Delegate(observer));
    VMSG_LIST messages;
    const RESULT_STATUS refused = ResMgrStatus(RESMGR_NO_PROVIDER);
    // Two items per call, one of them null, so three calls give six refused statuses.
    const ZOLT_RESOURCE_LIST two = {NewSignal("KOLM_SIGNAL.2", "Yard"), nullptr};

    EXPECT_EQ(manager.AddResources(ADMIN, SIGNAL_ROOT, two, results, messages), refused);
    EXPECT_EQ(manager.ModifyResources(results, RT_SIGNAL, two, messages, true), refused);
    EXPECT_EQ(manager.DeleteResources(ADMIN, two, results, messages), refused);
    EXPECT_EQ(Statuses(), std::vector<RESULT_STATUS>(6, refused));
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(observer.calls, IsEmpty());

    TEXT_PAIR_LIST pairs = {{"AD", "script"}};
    std::list<std::string> keys = {"AD"};
    std::list<std::string> models;
    // The XML data and model look-ups are refused the same way.
    EXPECT_EQ(manager.SetXmlData("SCRIPT_MATRIX", pairs), refused);
    EXPECT_EQ(manager.GetXmlData("SCRIPT_MATRIX", pairs), refused);
    EXPECT_EQ(manager.DeleteXmlData("SCRIPT_MATRIX", keys), refused);
    EXPECT_EQ(manager.ListSupportedModels(RT_MATRIX, models), refused);

    ZOLT_RESOURCE_LIST listed, members, subgroups, found;
    int memberType = 0;
    EXPECT_FALSE(manager.GetResource(RT_SIGNAL, "KOLM_SIGNAL.1", true));
    EXPECT_FALSE(manager.FindFirstResource(RT_SIGNAL, {}));
    manager.ListAllResources(RT_SIGNAL, false, listed);
    manager.ListGroupChildren(SIGNAL_ROOT, memberType, members, subgroups);
    EXPECT_THAT(listed, IsEmpty());
    EXPECT_THAT(members, IsEmpty());
    results.clear();
    // The cube look-up answers not found rather than no provider.
    EXPECT_EQ(manager.FindCubeResources({NewCube("KOLM_UNIT.1", "")}, found, results), ResMgrStatus(RESMGR_NOT_FOUND));
    // No call in this test ran a statement once the providers were unloaded.
    EXPECT_THAT(log.Statements(), IsEmpty());
}

} // namespace
